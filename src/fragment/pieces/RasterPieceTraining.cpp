// Turning a piece into a user pattern, at the user's word or at that of context analysis.

#include "classify/user/Cache.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/RasterImageRecognizer.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/StandardGraphemeSets.h"
#include "platform/corvix/Errors.h"
#include "platform/tongara/LetterSet.h"

#include <cstdint>
#include <string>

namespace Draveth {
namespace {

constexpr Cvx::CError ERR_DV_SCALED_PIECE_TOO_WIDE{"ERR_DV_SCALED_PIECE_TOO_WIDE"};

VariantCase CaseOf(const CLetterString& letters) {
    if (letters.empty())
        return VariantCase::None;
    if (Tongara::LinguisticSmallLetters.Has(letters[0]))
        return VariantCase::Small;
    if (Tongara::LinguisticCapitalLetters.Has(letters[0]))
        return VariantCase::Capital;
    return Tongara::LinguisticTitleLetters.Has(letters[0]) ? VariantCase::Title : VariantCase::None;
}

Cvx::CRect RectOf(const CRLEImage& image, int left, int top) {
    return {left, top, left + image.Width(), top + image.Height()};
}

/// The piece as it was before its strokes were thickened by -correction; empty when no ink is left.
CMetricImage MakeThinnedPiece(const CMetricImage& piece, int correction) {
    CVX_ASSERT(correction <= 0);
    if (correction == 0)
        return piece;
    const int amount = -correction;
    CRLEImage image = piece.image;
    image.ShrinkRunsKeepPixel(amount);
    // The erosion keeps every row of the piece, blank ones too, and crops only the columns: of the offsets of the
    // thinned ink the top one is always 0, and only the left edge moves.
    int croppedLeft = 0;
    if (image)
        image = image.ErodeVertically(amount, &croppedLeft);
    if (!image || !image.HasInk())
        return {};
    return {image, RectOf(image, piece.rect.left + croppedLeft, piece.rect.top), piece.baseLine - amount,
            piece.height - amount, piece.scale};
}

/// The piece stretched horizontally; empty when no column or no ink is left.
CMetricImage MakeScaledPiece(const CMetricImage& piece, Cvx::rational factor) {
    const int width = (factor * piece.Width()).Round();
    if (width < 1)
        return {};
    const CRLEImage image = piece.image.StretchTo(width, piece.Rows());
    // Narrowing keeps a pixel only where the ink fills half its cell, and a piece may lose all of it: a hatching of one
    // pixel in three along each row, read three times as wide as printed. A piece without ink has no metric image,
    // whose cut asserts that its rows hold some, so none is stored.
    if (!image.HasInk())
        return {};
    const Cvx::CRect rect = RectOf(image, (factor * piece.rect.left).Round(), piece.rect.top);
    // A pattern's box holds 16-bit coordinates. A page may be 32766 columns wide, and a piece at the right end of a
    // line read stretched narrower rounds a column or two beyond that when it is scaled back, so the page is refused.
    const auto fits = [](int coordinate) { return coordinate >= INT16_MIN && coordinate <= INT16_MAX; };
    Cvx::CheckOrThrow(fits(rect.left) && fits(rect.top) && fits(rect.right) && fits(rect.bottom),
                      ERR_DV_SCALED_PIECE_TOO_WIDE, std::to_string(rect.right));
    return {image, rect, piece.baseLine, piece.height, piece.scale};
}

}  // namespace

// A piece that the user accepts without naming it keeps what the engine read in it: emptied, it would come out as an
// unknown letter in place of the very reading that the user let stand. On the line "Seven ♣♠ signs", taught its two
// symbols while the user lets the letters that the dialog also asks about stand, emptied pieces read "S���� &% s�g�s".
void CRasterImageRecognizer::TeachPiece(const CTrainingItem& item) {
    if (item.grapheme == 0) {
        // A piece that the user framed anew has not been read yet.
        if (!progress.recognized) {
            if (!HasReadings())
                Prerecognize(To().GetCutKind() != DivisionKind::ThroughInk);
            Recognize(RivalPieces::Forbidden);
        }
    } else {
        result.Reset();
    }
    second = {};
    MarkLearnt();
    if (item.grapheme == 0)
        return;
    SetSingleReading(item.grapheme, RVF_Taught);
    result[0].SetMark(item.scriptPosition);
    result[0].style = item.styleFlags;
    result[0].letterCase = CaseOf(item.letters);

    CCache* cache = Fragment().UserPatterns();
    CVX_ASSERT(cache != nullptr);
    cache->AddPattern(MakeCacheMetricImage(ClassifierImage(), Line().GetSlant()), item, nullptr, SampleKind::Taught,
                      CRecVariant::NoPercentage);
    const CLineDescription& line = Line().Description();
    cache->AddResolution(std::max((line.resolution / line.scale).Round(), 1));
}

void CRasterImageRecognizer::UserPatternHook(Grapheme grapheme, WordReliability reliability, PositionMark mark,
                                             int percentage) {
    if (!HasImage() || IsLearnt() || !Fragment().UserPatterns())
        return;
    CTrainingItem item;
    item.scriptPosition = mark;
    item.translationTable = Fragment().Direction();
    if (bool strong = false; CanTrainAs(grapheme, reliability, strong)) {
        item.grapheme = grapheme;
        TrainFromPiece(item, reliability, strong, percentage);
    } else if (second.grapheme != 0 && second.grapheme != grapheme) {
        // Nothing is learnt, but the pattern that misread the piece is discredited.
        TrainFromPiece(item, reliability, false, CRecVariant::NoPercentage);
    }
}

bool CRasterImageRecognizer::CanTrainAs(Grapheme grapheme, WordReliability reliability, bool& strong) const {
    strong = false;
    const CRecVariant* reading = FindReadingOf(grapheme);
    if (!reading)
        return reliability == WordReliability::Sure;
    const bool isLearnable = RasterRecognizerGraphemes.Has(grapheme);
    const bool isGoodNewSample = reading->weight > GoodWeight && !TouchesInkCut() && !reading->Has(RVF_Cache);
    switch (reliability) {
        case WordReliability::Wrong:
            return false;
        case WordReliability::Unknown:
            return isLearnable && isGoodNewSample;
        case WordReliability::Plausible:
            strong = isGoodNewSample && !reading->Has(RVF_Merge);
            return isLearnable && reading->weight > 35 &&
                   (grapheme == BestGrapheme() || Fragment().Analyser().HasDictionaryProcessor(Fragment().Direction()));
        case WordReliability::Sure:
            strong = reading->weight > 40;
            return true;
    }
    CVX_FAIL();
}

// A line that was redrawn to be read also teaches its pieces as the page shows them.
void CRasterImageRecognizer::TrainFromPiece(const CTrainingItem& item, WordReliability reliability, bool strong,
                                            int percentage) const {
    const CLineDescription& line = Line().Description();
    const auto store = [&](const CMetricImage& image, const CRecVariant* reference, SampleKind kind) {
        if (!image.IsEmpty())
            Fragment().UserPatterns()->AddPattern(MakeCacheMetricImage(image, Line().GetSlant()), item, reference, kind,
                                                  static_cast<uint8_t>(percentage));
    };
    const auto storeWithThinned = [&](const CMetricImage& image, const CRecVariant* reference, SampleKind kind) {
        store(image, reference, kind);
        if (item.grapheme != 0 && line.strokeMark < 0 && !image.IsEmpty())
            store(MakeThinnedPiece(image, line.strokeMark), reference, kind);
    };
    storeWithThinned(ClassifierImage(), &second, strong ? SampleKind::Strong : SampleKind::Weak);
    if (item.grapheme != 0 && reliability == WordReliability::Sure && line.stretch != 1)
        storeWithThinned(MakeScaledPiece(ClassifierImage(), 1 / line.stretch), nullptr, SampleKind::Weak);
}

}  // namespace Draveth
