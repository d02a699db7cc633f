/*
 * Builds and copies the pieces of a line fragment that may be read as characters, and answers
 * questions about their readings, their cuts and the thickness of their strokes. A piece reaches
 * its line through the fragment it was made for, which must therefore outlive it. Readings are
 * looked up by grapheme in the piece's result, and two pieces are ranked by their best weight
 * together with the kind of cut they end at.
 */
#include "fragment/pieces/ImageRecognizer.h"

#include <cmath>
#include <numbers>

#include "classify/patterns/WeightTable.h"
#include "fragment/LineFragment.h"
#include "grapheme/StandardGraphemeSets.h"

namespace Draveth {

constinit const Cvx::CSetup<bool> RotatedVerticalText{"Draveth\\Omnifont", "RotatedVerticalText", false};

namespace {

constinit const Cvx::CSetup<bool> UseJapaneseQualityTranslation{"Draveth\\Omnifont", "UseJapaneseQualityTranslation",
                                                                false};

uint32_t pieceCount = 0;

// Divides by the letter height, so it is called only for a piece that has an image. A piece 60
// wide with letter height 20 is looked up at 300 percent.
int WidthFactorOf(const CMetricImage& image) {
    // By the width in percent of the letter height.
    static constexpr CWeightPoint Ordinary[] = {{0, 256}, {100, 256}, {500, 976}};
    static constexpr CWeightPoint Japanese[] = {{9, 256}, {100, 256}, {500, 2256}};
    return Approximate(image.Width() * 100 / image.height, UseJapaneseQualityTranslation ? Japanese : Ordinary);
}

CMetricImage TurnedClockwise(const CMetricImage& source) {
    // Transposing and then mirroring left to right makes a quarter turn clockwise: the top left
    // pixel ends up at the top right. Width and height change places, while the rectangle keeps
    // its top left corner.
    CRLEImage image = source.image.Transpose();
    image.MirrorHorizontally();
    const int rows = image.Height();
    const Cvx::CRect rect = Cvx::CRect(0, 0, image.Width(), rows).Shifted(source.rect.left, source.rect.top);
    // Cropped to its ink, the turned character has its base line in its bottom row.
    return {std::move(image),
            rect,
            rows - 1,
            std::max(rows, source.height / 2),
            source.scale,
            CMetricImage::AnyTopCut,
            CMetricImage::AnyBottomCut,
            false};
}

int EndBonus(DivisionKind kind) {
    switch (kind) {
        case DivisionKind::ThroughInk:
            return 0;
        case DivisionKind::Clean:
            return 20;
        case DivisionKind::Fixed:
            return 50;
    }
    CVX_FAIL();
}

}  // namespace

// Serials start again at 1 after this, so they tell apart only pieces made since the last reset.
void CImageRecognizer::ResetSerialCounter() {
    pieceCount = 0;
}

CImageRecognizer::CImageRecognizer(CMetricImage image, CLineFragment& fragment, PieceLifetime lifetime)
    : fragment(&fragment), piece(std::move(image)), serial(++pieceCount) {
    if (lifetime == PieceLifetime::Kept)
        fragment.ChargePiece();
    // Without an image there is nothing to measure or turn: the width factor keeps its default and
    // no turned image is made.
    if (!HasImage()) {
        piece.rect = {};
        return;
    }
    widthFactor = WidthFactorOf(piece);
    if (RotatedVerticalText)
        rotated = std::make_shared<CMetricImage>(TurnedClockwise(piece));
}

// The copy shares the turned image, takes a serial of its own and is charged to the new fragment
// whatever the lifetime of the original. The arc base is not copied.
CImageRecognizer::CImageRecognizer(const CImageRecognizer& other, CLineFragment& fragment)
    : result(other.result),
      second(other.second),
      flags(other.flags),
      summary(other.summary),
      classifiedImage(other.classifiedImage),
      judgedGeometry(other.judgedGeometry),
      fragment(&fragment),
      piece(other.piece),
      rotated(other.rotated),
      serial(++pieceCount),
      widthFactor(other.widthFactor),
      learnt(other.learnt) {
    fragment.ChargePiece();
}

Cvx::CPtr<const CRecognizerImage> CImageRecognizer::PieceWithViews() const {
    // When there is a turned image, the views are built afresh from the upright piece.
    if (classifiedImage && !rotated)
        return classifiedImage;
    return Cvx::MakeObject<CRecognizerImage>(piece);
}

const CLine& CImageRecognizer::Line() const {
    return fragment->Line();
}

CLineTypeFlags CImageRecognizer::LineKinds() const {
    return fragment->LineKinds();
}

// The pointer leads into the result, so it must not be kept across a change of the readings.
const CRecVariantEntry* CImageRecognizer::FindReadingOf(Grapheme grapheme) const {
    const int index = result.FindGrapheme(grapheme);
    return index < 0 ? nullptr : &result[index];
}

void CImageRecognizer::SetSingleReading(Grapheme grapheme, RecVariantFlags origin) {
    result.Reset();
    result.Add(MakeReading(grapheme, MaxVariantWeight, origin));
}

Grapheme CImageRecognizer::HyphenGrapheme() const {
    return LineKinds().Has(LineType::Gothic) ? "g_="_grapheme : GraphemeHyphen;
}

bool CImageRecognizer::HasHyphenReading() const {
    const CRecVariant* hyphen = FindReadingOf(HyphenGrapheme());
    if (!hyphen)
        return false;
    const Grapheme best = BestGrapheme();
    if (hyphen->grapheme == best)
        return true;
    // Beside a best reading of period or comma, a hyphen does not count however close its weight
    // is. Behind other readings it may trail by 10 but not by 11, and must reach UsableWeight.
    if (best == GraphemePeriod || best == GraphemeComma)
        return false;
    // A weak hyphen still counts behind a bullet: the figures are the bullet graphemes.
    return hyphen->weight >= UsableWeight && (BestWeight() - hyphen->weight <= 10 || FigureGraphemes.Has(best));
}

bool CImageRecognizer::TouchesInkCut() const {
    return From().CrossesInk() || To().CrossesInk();
}

CImageSplitter* CImageRecognizer::FindVertexAtLeftCut() const {
    for (CImageSplitter& splitter : CVertexRange<CImageSplitter>(Owner())) {
        const CutOrder order = CompareLeftCut(splitter);
        if (order == CutOrder::Same)
            return &splitter;
        // Stopping here relies on the vertices being in order along the line.
        if (order == CutOrder::Left)
            break;
    }
    return nullptr;
}

CImageSplitter& CImageRecognizer::VertexAtLeft() const {
    CImageSplitter* splitter = FindVertexAtLeftCut();
    return splitter ? *splitter : From();
}

// The width of the band that has the piece's area and outline.
double CImageRecognizer::StrokeMeasure(int& inkArea) const {
    // Each step of a slanted edge has a concave and a convex corner; its two pixel sides are
    // replaced by one diagonal of length sqrt 2.
    const CEdgeMeasures edges = piece.image.MeasureEdges();
    const int area = piece.image.GetInkArea();
    const double outline =
        edges.perimeter - edges.concaveCorners - edges.convexCorners + edges.concaveCorners * std::numbers::sqrt2;
    // Solves for the short side of a rectangle from outline and area. A 2 by 10 bar has perimeter
    // 24 and four convex corners, so outline 20, and (24 - sqrt(576 - 320)) / 4 gives 2. A shape
    // too compact for any rectangle would make the root negative, hence the floor of 0.
    const double width = (outline + 4 - std::sqrt(std::max(0.0, (outline + 8) * outline + 16 - 16.0 * area))) / 4;
    CVX_ASSERT(width >= 0);
    // The stroke mark is added only to the area handed back; the width comes from the plain ink
    // area.
    inkArea = area + piece.image.GetRunWordCount() * Line().Description().strokeMark;
    return width;
}

// A weight of 150 at a fixed cut (200) beats 175 at a clean one (195). On equal values the piece
// that ends further right is the worse, and with equal ends neither is.
bool CImageRecognizer::IsWorseThan(const CGLDArc& arc) const {
    const auto& other = static_cast<const CImageRecognizer&>(arc);
    const int value = BestWeight() + EndBonus(To().GetCutKind());
    const int otherValue = other.BestWeight() + EndBonus(other.To().GetCutKind());
    return value != otherValue ? value < otherValue : other.To().LeftEdge() < To().LeftEdge();
}

}  // namespace Draveth
