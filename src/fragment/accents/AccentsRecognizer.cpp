#include "fragment/accents/AccentsRecognizer.h"

#include "classify/raster/RasterPatterns.h"
#include "grapheme/GridSet.h"

namespace Draveth {
namespace {

/// Characters that have blank rows of their own.
constexpr CGridSet StackedMarks = ": ; = +- |1 arr_UD_ div ~= == <= >="_graphemes;
constexpr CGridSet Quotes = "' \" `"_graphemes;
constexpr CGridSet LowMarks = ", . _ ,rev \"1"_graphemes;
constexpr CGridSet DetachedMarks = "- --"_graphemes | Quotes | LowMarks;

/// Whether what is left after the cuts is itself no more than a mark.
bool IsMereMark(Grapheme body, bool topCut, bool bottomCut) {
    return (!topCut ? Quotes : bottomCut ? DetachedMarks : LowMarks).Has(body);
}

}  // namespace

CAccentsRecognizer::CAccentsRecognizer(const CPartRecognition& settings, const CRLEImage& comparisonImage,
                                       const CMetricImage& image, CRecResult& result, CRecVariant& best)
    : lineBottom(std::max({image.height, image.Rows(), image.baseLine})),
      settings(settings),
      comparisonImage(comparisonImage),
      image(image),
      result(result),
      best(best) {}

bool CAccentsRecognizer::TryCutPairs(bool runFirstPhase) {
    RecognizeWhole(runFirstPhase);
    if (!NeedsAccents())
        return mergeRejected;
    FindCutRows();
    CVX_ASSERT(!top.rows.empty() && !bottom.rows.empty());

    // Trying a pair may append a cut that makes the other part the body.
    const int topCount = top.rows.size(), bottomCount = bottom.rows.size();
    for (int i = 0; i < top.rows.size(); ++i)
        for (int j = i == 0 ? 1 : 0; j < bottomCount; ++j)
            TryCutPair(i, j, i == topCount && j == 0);
    if (bottom.rows.size() > bottomCount)
        TryCutPair(0, bottomCount, true);
    CheckTopAccent();
    return mergeRejected;
}

void CAccentsRecognizer::RecognizeWhole(bool runFirstPhase) {
    if (SkipPart(image))
        return;
    CRecVariantList list;
    list.AssignFrom(result);
    CPartRecognizer recognizer(settings, comparisonImage, image, list, best);
    if (runFirstPhase)
        recognizer.Recognize();
    mergeRejected = recognizer.Refine();
    // Only a piece that the checks take for more than one character keeps its classified image and confirmations; a
    // later reader measures any other piece afresh, to the same figures. Kept whatever the verdict, the confirmations
    // would read three more commas of the 184 book pages right, and one period wrong as a comma; the books read 0.47%
    // and 1.51% of letters and words wrong either way, all the pages 0.66% and 1.98%.
    if (mergeRejected) {
        wholeImage = &recognizer.Image();
        judgedGeometry = recognizer.Image().Geometry();
        commaConfirmed = recognizer.IsCommaConfirmed();
        oneConfirmed = recognizer.IsOneConfirmed();
    }
    result.AssignFrom(list);
}

void CAccentsRecognizer::RecognizePart(CAccentPiece& part) {
    CPartRecognition unshifted = settings;
    unshifted.options.Clear({CharOption::Raised, CharOption::Lowered});
    CRecVariantList list;
    CPartRecognizer recognizer(unshifted, ComparisonImageOf(part.image), part.image, list, best);
    recognizer.Recognize();
    part.mergeRejected = recognizer.Refine();
    // A part that looks like several characters hands the piece its confirmations and the geometry of its image. The
    // image itself stays the body's: later readers take the kept image, pixels and views, for the piece's own.
    if (part.mergeRejected) {
        judgedGeometry = recognizer.Image().Geometry();
        commaConfirmed = recognizer.IsCommaConfirmed();
        oneConfirmed = recognizer.IsOneConfirmed();
    }
    part.result.AssignFrom(list);
    part.second = best;
}

CRLEImage CAccentsRecognizer::ComparisonImageOf(const CMetricImage& part) const {
    const CRasterPatterns* raster = settings.patterns.raster;
    return raster ? raster->MakeComparisonImage(part) : CRLEImage();
}

CMetricImage CAccentsRecognizer::CutOutRows(CRowRange rows, int baseLine, bool tryCut) const {
    const Cvx::CRect rect(0, rows.first, image.Width(), rows.end);
    return {image.image.CutRect(rect),
            rect.Shifted(image.rect.left, image.rect.top),
            baseLine,
            image.height,
            image.scale,
            CMetricImage::AnyTopCut,
            CMetricImage::AnyBottomCut,
            tryCut};
}

CInkBounds CAccentsRecognizer::InkOf(CRowRange rows) const {
    return RleRowsInkBounds(image.image.Row(rows.first), rows.end - rows.first);
}

int CAccentsRecognizer::AcceptanceThreshold() const {
    return std::max(result.IsEmpty() ? 0 : result[0].weight - 25, COmnifontCharRecognizer::LowestWeight);
}

bool CAccentsRecognizer::NeedsAccents() const {
    // At the edge of the line something may hang on without a blank row.
    if (result.IsEmpty() || image.rect.top == 0 || image.rect.bottom >= lineBottom)
        return best.weight < 50;
    if (!image.flags.Has(MetricImageFlag::HasEmptyRows))
        return false;
    const CRecVariant& first = result[0];
    CVX_ASSERT(settings.graphemes.allowed->Has(first.grapheme));
    return first.weight < 54 || !settings.graphemes.confident->Has(first.grapheme) || first.IsShifted();
}

bool CAccentsRecognizer::IsPoorlyRead() const {
    if (result.IsEmpty())
        return true;
    const CRecVariant& first = result[0];
    return first.weight < 40 && (first.IsShifted() || (first.weight < 25 && !StackedMarks.Has(first.grapheme)));
}

void CAccentsRecognizer::FindCutRows() {
    // Half the letter height in whole rows, as the account's other shares are taken: 5 rows of a letter 11 high are
    // cut.
    if (image.Rows() < 5 || image.Rows() < image.height / 2) {
        top.rows = {0};
        bottom.rows = {image.Rows()};
        return;
    }
    const CCutRowFinder finder(image, lineBottom, !settings.TouchesInkCut() && IsPoorlyRead());
    top = finder.FindTopCuts(topHints);
    bottom = finder.FindBottomCuts(bottomHints);
    CVX_ASSERT(top.rows.back() < bottom.rows.back());
}

void CAccentsRecognizer::TryCutPair(int topIndex, int bottomIndex, bool isRecut) {
    CVX_ASSERT(topIndex > 0 || bottomIndex > 0);
    const auto isWorthTrying = [](const CCutRows& cuts, int index) {
        return cuts.throughInk || index == 0 || index == cuts.best;
    };
    if (!isRecut && !(isWorthTrying(top, topIndex) && isWorthTrying(bottom, bottomIndex)))
        return;
    const bool topCut = topIndex > 0, bottomCut = bottomIndex > 0;
    const CRowRange rows{top.rows[topIndex], bottom.rows[bottomIndex]};
    const bool atLineEdge = (!bottomCut && (top.throughInk || image.rect.top == 0)) ||
                            (!topCut && (bottom.throughInk || image.rect.bottom == lineBottom));
    pairPenalty = 0;
    if (!CheckCut(rows, atLineEdge))
        return;

    CAccentPiece body{CutOutRows(rows, image.baseLine - rows.first, true)};
    if (SkipPart(body.image))
        return;
    RecognizePart(body);
    if (topCut)
        top.throughInk || isRecut ? PenaliseForLostRows(body) : TryAccentAbove({0, rows.first}, body);
    if (bottomCut)
        bottom.throughInk || isRecut ? PenaliseForLostRows(body) : TryAccentBelow({rows.end, image.Rows()}, body);

    if (!body.result.IsEmpty() && body.result[0].weight > AcceptanceThreshold() &&
        (atLineEdge || isRecut || !IsMereMark(body.result[0].grapheme, topCut, bottomCut)))
        alternatives.push_back(std::move(body));
}

bool CAccentsRecognizer::CheckCut(CRowRange rows, bool atLineEdge) {
    CVX_ASSERT(rows.first < rows.end);
    const CInkBounds body = InkOf(rows);
    if (!body.HasInk())
        return false;
    if (!atLineEdge) {
        for (const CRowRange cutOff : {CRowRange{0, rows.first}, CRowRange{rows.end, image.Rows()}}) {
            const CInkBounds part = InkOf(cutOff);
            if (cutOff.first < cutOff.end && (part.right <= body.left || body.right <= part.left))
                pairPenalty += 5;
        }
    }
    if (!settings.TouchesInkCut())
        AddRecut(rows, {rows.first + body.emptyTop, rows.end - body.emptyBottom});
    return atLineEdge || image.CanCropColumns(body.left, body.right);
}

// When the part cut off outweighs what is left, it is worth trying as the body.
void CAccentsRecognizer::AddRecut(CRowRange rows, CRowRange inked) {
    const auto inkIn = [&](int first, int end) { return image.image.CountInkInRect({0, first, image.Width(), end}); };
    const int bodyInk = inkIn(inked.first, inked.end);
    if (rows.first == top.rows.back() && inked.end == image.Rows() && image.rect.bottom < lineBottom &&
        inkIn(0, inked.first) > bodyInk)
        bottom.rows.push_back(inked.first);
    else if (rows.end == bottom.rows.back() && inked.first == 0 && image.rect.top >= 1 &&
             inkIn(inked.end, image.Rows()) > bodyInk)
        top.rows.push_back(inked.end);
}

void CAccentsRecognizer::PenaliseForLostRows(CAccentPiece& body) const {
    body.result.AddToWeights(-std::clamp(8 * (image.Width() - body.image.Width()) / image.height, 1, 4) - pairPenalty);
}

// A piece that touches the top of the line, with no accent to show for it, may have something of the line above.
void CAccentsRecognizer::CheckTopAccent() {
    CVX_ASSERT(!top.rows.empty());
    const auto isGoodTopMark = [](const CAccentRecord& mark) {
        return mark.rows.first == 0 && !mark.result.IsEmpty() && mark.result[0].weight > 30;
    };
    if (image.rect.top == 0 && !top.throughInk && std::ranges::none_of(marks, isGoodTopMark))
        result.AddToWeights(-2);
}

}  // namespace Draveth
