#include "fragment/hypotheses/normal/SpaceEstimates.h"

#include "fragment/LineFragment.h"
#include "fragment/hypotheses/normal/WordSplitter.h"
#include "line/gaps/GapHistogram.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Draveth {
namespace {

using CWidths = Cvx::CFastArray<int, 48>;

/// A threshold needs more than this many spaces at and above the lowest group that the split search reached.
constexpr int MinWideSpaces = 9;

/// A spread of widths kept exactly, as a whole part and a fraction below one, so that two splits whose spreads are
/// equal tie as they are and the first one found is kept; rounding in floating point would part them by chance.
struct CSpread {
    int64_t whole = 0;
    /// 0 <= `top` < `bottom`.
    __int128 top = 0, bottom = 1;

    CSpread operator+(const CSpread& other) const {
        CSpread sum{.whole = whole + other.whole,
                    .top = top * other.bottom + other.top * bottom,
                    .bottom = bottom * other.bottom};
        if (sum.top >= sum.bottom) {
            sum.whole++;
            sum.top -= sum.bottom;
        }
        return sum;
    }
    /// The denominators are products of squared counts of spaces, so the cross products stay inside 128 bits while a
    /// line has fewer than 30000 spaces, which its width alone ensures.
    bool operator<(const CSpread& other) const {
        return whole != other.whole ? whole < other.whole : top * other.bottom < other.top * bottom;
    }
};

/// The spread of the widths counted in `histogram` over [from, to]: the mean of the squared widths less the square of
/// their mean, which is 0 for fewer than two widths.
CSpread Variance(std::span<const int> histogram, int from, int to) {
    __int128 count = 0, sum = 0, squares = 0;
    for (int width = from; width <= to; width++) {
        count += histogram[width];
        sum += __int128{histogram[width]} * width;
        squares += __int128{histogram[width]} * width * width;
    }
    if (count < 2)
        return {};
    const __int128 spread = squares * count - sum * sum, divisor = count * count;
    return {.whole = static_cast<int64_t>(spread / divisor), .top = spread % divisor, .bottom = divisor};
}

}  // namespace

int SplitSpaceWidths(std::span<const int> spaces, int widestLetterGap) {
    if (spaces.empty() || spaces.back() == 0)
        return 0;
    const int widest = spaces.back(), narrowest = spaces.front();
    const int margin = narrowest - widestLetterGap;
    if (margin > widest - narrowest)
        return 0;
    std::vector<int> histogram(widest + 1);
    for (int width : spaces)
        histogram[width]++;

    // Down from the widest space: below every group of widths lies a candidate split, the narrowest group's too,
    // whose blank run reaches down to 0. The count of spaces runs on past the split that is kept, down to where the
    // search ends.
    int upperCount = 0, bestSplit = -1, longestTrough = 0, troughSum = 0;
    CSpread leastVariance;
    bool ranOut = false;
    for (int width = widest;;) {
        while (width >= 0 && histogram[width] == 0)
            width--;
        if (width < 0) {
            ranOut = true;
            break;
        }
        while (width >= 0 && histogram[width] > 0)
            upperCount += histogram[width--];
        // Reading taken for "the current bin" after a group: the split is the blank width just under the group, and a
        // gap counts as a space when it is wider; below the widest letter gap it would make that gap a space.
        const int split = width;
        if (split < widestLetterGap)
            break;
        int trough = 0;
        while (width >= 0 && histogram[width] == 0) {
            trough++;
            width--;
        }
        const CSpread variance = Variance(histogram, split, widest) + Variance(histogram, 0, width);
        if (bestSplit < 0 || variance < leastVariance) {
            leastVariance = variance;
            bestSplit = split;
        }
        longestTrough = std::max(longestTrough, trough);
        troughSum += trough;
    }
    // The spaces are one group when no trough among them is as wide as the margin between them and the letter gaps,
    // nor all of their troughs together wider.
    if (ranOut && margin - 1 > longestTrough && margin - 1 >= troughSum)
        return 0;
    if (bestSplit < 0 || upperCount <= MinWideSpaces)
        return 0;
    const auto narrowCount = std::ranges::lower_bound(spaces, bestSplit) - spaces.begin();
    return 4 * narrowCount < upperCount ? bestSplit : 0;
}

void ReestimateSpaceLimits(CLineFragment& fragment) {
    const CLineTypeFlags type = fragment.LineKinds();
    const bool isGothic = type.Has(LineType::Gothic);
    if (type.Has(LineType::Monospace) || (type.HasAny(SpecialPrintTypes) && !isGothic))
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

// Spaces and letter gaps are both taken at the pieces of the fragments' best paths alone, though the word graph has a
// position at every cut that the fragments keep: a cut off the path was not read as a gap between two pieces, whatever
// mark it carries. Reading taken for the piece test: the piece answers when neither of its cuts,
// at its left or at its right, runs through ink; a cut through ink leaves no gap to measure.
int FindSpaceThreshold(std::span<CImageSplitter* const> cuts) {
    CWidths spaces;
    int widestLetterGap = 0;
    for (const CImageSplitter* cut : cuts) {
        const CImageRecognizer* piece = PathPieceAt(*cut);
        if (piece == nullptr || cut->flags.Has(SplitterFlag::StrongSpaceMark))
            continue;
        if (cut->flags.Has(SplitterFlag::SpaceMark))
            spaces.push_back(std::max(cut->gapWidth, 0));
        else if (cut->Prev() && cut->Next() && !cut->IsEnd() && !piece->TouchesInkCut())
            widestLetterGap = std::max(widestLetterGap, cut->gapWidth);
    }
    std::ranges::sort(spaces);
    return SplitSpaceWidths({spaces.begin(), spaces.end()}, widestLetterGap);
}

}  // namespace Draveth
