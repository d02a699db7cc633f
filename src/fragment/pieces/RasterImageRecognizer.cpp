#include "fragment/pieces/RasterImageRecognizer.h"

#include "classify/raster/RasterPatterns.h"
#include "fragment/LineFragment.h"
#include "grapheme/StandardGraphemeSets.h"

namespace Draveth {

CRasterImageRecognizer::CRasterImageRecognizer(CMetricImage image, CLineFragment& fragment,
                                               const CGraphicBounds& leftCut, PieceLifetime lifetime)
    : CImageRecognizer(std::move(image), fragment, lifetime), leftCut(leftCut) {}

CRasterImageRecognizer::CRasterImageRecognizer(const CRasterImageRecognizer& other, CLineFragment& fragment)
    : CImageRecognizer(other, fragment),
      comparisonImage(other.comparisonImage),
      leftCut(other.leftCut),
      progress(other.progress) {}

// Of the two copies that a piece can make, the clone is the one that shares the images, the readings and the second
// reading but leaves the summary unset, as a new piece has it; only a piece taken over into a later reading keeps its
// summary. The clone's own finish writes the summary afresh, so the one and comma confirmations that recognition put
// there stay with the original.
std::unique_ptr<CGLDArc> CRasterImageRecognizer::Clone() const {
    std::unique_ptr<CRasterImageRecognizer> copy(new CRasterImageRecognizer(*this, Fragment()));
    copy->summary = {};
    return copy;
}

std::unique_ptr<CRasterImageRecognizer> CRasterImageRecognizer::TakeOver(CLineFragment& later) const {
    std::unique_ptr<CRasterImageRecognizer> copy(new CRasterImageRecognizer(*this, later));
    // The readings keep the weight that a piece without its accent or stem gave them, and so the mark of it.
    copy->flags.Clear({PieceFlag::Added, PieceFlag::GraphicsJoined});
    copy->flags.Set(PieceFlag::TakenOver);
    return copy;
}

void CRasterImageRecognizer::RemoveUnknownReading() {
    RemoveReadings(0, [](const CRecVariant& reading) { return reading.grapheme == GraphemeUnknown; });
}

const CRLEImage& CRasterImageRecognizer::ComparisonImage() {
    if (comparisonImage.IsNull())
        comparisonImage = Fragment().PatternSets().raster->MakeComparisonImage(ClassifierImage());
    return comparisonImage;
}

CutOrder CRasterImageRecognizer::CompareLeftCut(const CImageSplitter& splitter) const {
    return leftCut.Cut().Compare(splitter.Cut());
}

int CRasterImageRecognizer::CountInnerGaps() const {
    return To().GapIndex() - leftCut.Column() - (To().CrossesInk() ? 0 : 1);
}

CutLocation CRasterImageRecognizer::LeftBoundaryKind() const {
    return BoundaryKindAt(From());
}

CutLocation CRasterImageRecognizer::RightBoundaryKind() const {
    return BoundaryKindAt(To());
}

CutLocation CRasterImageRecognizer::BoundaryKindAt(const CImageSplitter& splitter) const {
    // A cut through white is Clean before anything else: a pitch or a missing image does not make it an ink cut.
    // The cut's location would call it Touching, which the pair rules of the cuts take for a cut that meets ink.
    if (!splitter.CrossesInk())
        return CutLocation::Clean;
    if (splitter.GetCutKind() == DivisionKind::Fixed)
        return CutLocation::Fixed;
    if (!HasImage())
        return CutLocation::Clean;
    return GetCutLocation(splitter.Cut(), Rect().top, Rect().bottom, Rect().top + BaselineRow());
}

CImageRecognizer::CExtentDifference CRasterImageRecognizer::CompareExtents(const CImageRecognizer& other) const {
    const int tolerance = std::max(Cvx::RoundDiv(Line().Height(), 5), 2);
    return {std::abs(BaselineRow() - other.BaselineRow()) > tolerance, std::abs(Depth() - other.Depth()) > tolerance};
}

bool CRasterImageRecognizer::IsBaselinePiece() const {
    if (!HasReadings() || IsBestShifted())
        return false;
    const int threshold = BestWeight() < ExcellentWeight ? std::max(BestWeight() - 20, 15) : BestWeight() - 5;
    const bool isBaselineKnown = Line().PageColumn(From().LeftEdge()) - From().BaselineX() < 4 * Line().Height();
    // Some typewriters have figures that hang below the base line like descenders. The fragment's parameter block is
    // the recognition parameters that each of its pieces holds, whose flags the sure-stick test and the classifiers
    // read too; the fragment keeps no other flag byte there. Their bit 0x40 marks a typewriter line.
    const bool mayHaveOldStyleFigures = ParamsFlags().Has(LineType::Typewriter);
    const CGridSet& onBaseline = *Fragment().Graphemes().onBaseline;
    for (const CRecVariant& reading : result) {
        if (reading.weight < threshold)
            break;
        if (isBaselineKnown && reading.IsShifted())
            continue;
        const Grapheme grapheme = reading.grapheme;
        if (NarrowGraphemes.Has(grapheme) || FigureOrDotGraphemes.Has(grapheme) || !onBaseline.Has(grapheme))
            return false;
        if (mayHaveOldStyleFigures && OpenDigitGraphemes.Has(grapheme) && HangsBelowBaseline())
            return false;
    }
    return BestWeight() >= threshold;
}

bool CRasterImageRecognizer::HangsBelowBaseline() const {
    const int height = Line().Height();
    const auto hangsBelow = [&](int baseRow) {
        return 4 * (Rect().bottom - baseRow) >= height && 4 * (baseRow - Rect().top) <= 5 * height;
    };
    return hangsBelow(Rect().top + BaselineRow()) || hangsBelow(Line().Description().baseLine);
}

}  // namespace Draveth
