#include "fragment/hypotheses/normal/SpaceEstimates.h"

#include "fragment/LineFragment.h"
#include "line/gaps/GapHistogram.h"

#include <algorithm>
#include <limits>

namespace Draveth {
namespace {

using CWidths = Cvx::CFastArray<int, 48>;

/// A threshold needs at least this many spaces above it.
constexpr int MinWideSpaces = 10;

double Variance(std::span<const int> widths) {
    double sum = 0, squares = 0;
    for (int width : widths) {
        sum += width;
        squares += static_cast<double>(width) * width;
    }
    const auto count = static_cast<double>(widths.size());
    return squares / count - (sum / count) * (sum / count);
}

}  // namespace

int SplitSpaceWidths(std::span<const int> spaces, int widestLetterGap) {
    const int margin = spaces.front() - widestLetterGap;
    if (margin > spaces.back() - spaces.front())
        return 0;

    size_t bestSplit = 0;
    double leastVariance = std::numeric_limits<double>::max();
    int longestTrough = 0, troughSum = 0;
    // A group of spaces may begin at the width of the widest letter gap, but not below it.
    for (size_t split = spaces.size() - 1; split > 0 && spaces[split] >= widestLetterGap; split--) {
        const int trough = spaces[split] - spaces[split - 1] - 1;
        if (trough <= 0)
            continue;
        longestTrough = std::max(longestTrough, trough);
        troughSum += trough;
        const double variance = Variance(spaces.first(split)) + Variance(spaces.subspan(split));
        if (variance < leastVariance) {
            leastVariance = variance;
            bestSplit = split;
        }
    }
    // The spaces are one group when the widest trough of all lies between them and the letter gaps.
    if (margin - 1 > longestTrough && margin - 1 >= troughSum)
        return 0;
    const size_t wideCount = spaces.size() - bestSplit;
    return bestSplit > 0 && wideCount >= MinWideSpaces && 4 * bestSplit < wideCount ? spaces[bestSplit] - 1 : 0;
}

void ReestimateSpaceLimits(CLineFragment& fragment) {
    const CLineTypeFlags type = fragment.LineKinds();
    const bool isGothic = type.Has(LineType::Gothic);
    if (type.Has(LineType::Monospace) || (type.HasAny(SpecialPrintTypes) && !isGothic) ||
        fragment.BestPath().size() < 2)
        return;

    CWidths whiteWidths;
    int inkWidth = 0;
    for (const CImageRecognizer* piece : fragment.BestPath()) {
        inkWidth += piece->Width();
        if (piece != fragment.BestPath().front())
            whiteWidths.push_back(piece->From().Span());
    }
    CGapHistogram histogram(fragment.Line(), type, {whiteWidths.begin(), whiteWidths.end()}, inkWidth);
    if (histogram.FindSpaceGap())
        fragment.RemarkSpaces({.strong = histogram.WideThreshold(), .ordinary = histogram.NarrowThreshold()},
                              isGothic ? histogram.WideThreshold() : 0);
}

int FindSpaceThreshold(std::span<CImageSplitter* const> cuts) {
    CWidths spaces;
    int widestLetterGap = 0;
    for (const CImageSplitter* cut : cuts) {
        if (cut->flags.Has(SplitterFlag::StrongSpaceMark))
            continue;
        if (cut->flags.Has(SplitterFlag::SpaceMark))
            spaces.push_back(std::max(cut->gapWidth, 0));
        else if (cut->Prev() && cut->Next() && !cut->IsEnd() && !cut->CrossesInk())
            widestLetterGap = std::max(widestLetterGap, cut->gapWidth);
    }
    if (spaces.size() <= MinWideSpaces)
        return 0;
    std::ranges::sort(spaces);
    return SplitSpaceWidths({spaces.begin(), spaces.end()}, widestLetterGap);
}

}  // namespace Draveth
