/*
 * Walks from a word space to further likely spaces, keeps running totals on the way, and judges by
 * them whether the stretch is letter-spaced. If it is, a histogram of the gaps inside that stretch
 * alone sets new limits, and their kinds and marks are written straight into the caller's gaps.
 * The gaps must have been classified before, because a stretch starts and ends at word spaces, and
 * these two keep their kind.
 */
#include "line/gaps/WordSpacing.h"

#include "line/Line.h"
#include "line/gaps/GapHistogram.h"

#include <algorithm>

namespace Draveth {
namespace {

class CWordSpacing {
public:
    CWordSpacing(const CLine& line, std::span<CGap> gaps, int wideBound)
        : line(line),
          gaps(gaps),
          height(line.Height()),
          narrowBound(line.NarrowSpace()),
          wideBound(wideBound),
          minSpace(std::min(narrowBound, 9 * height / 10)) {}

    void ComputeSpacing();

private:
    /// A walk from one possible space to the next, with its totals since the start.
    struct CStep {
        int gap;
        int count;
        int longCount;  ///< steps over more ink than a narrow character has
        int passedGaps;

        // Five steps may pass two gaps, as 5 / 2 is cut to 2, but not three.
        bool LooksLetterSpaced() const { return (longCount >= 3 || count >= 4) && passedGaps <= count / 2; }
        // A third of the long steps is the fraction it is, not cut to a whole number: 2 gaps passed in 8 long steps
        // are fewer than 8/3.
        bool IsSurelyLetterSpaced() const { return (longCount >= 8 || count >= 12) && 3 * passedGaps < longCount; }
    };

    const CLine& line;
    const std::span<CGap> gaps;
    const int height;
    const int narrowBound;
    const int wideBound;
    // Declared after the height and the narrow bound, which its initializer reads. With height 40
    // and a narrow bound of 50 it is 36.
    const int minSpace;
    std::vector<CStep> chain;

    int GapCount() const { return static_cast<int>(gaps.size()); }
    bool IsWordSpace(int index) const { return gaps[index].kind == GapKind::WordSpace; }
    bool IsSpaceGap(int index) const { return IsWordSpace(index) || gaps[index].width >= minSpace; }
    bool IsEdgeNoisePiece(int gapBefore, bool fromLeft) const;
    int NextSpaceCandidate(int from) const;
    void FollowChain(int first, int limit);
    int ResplitFrom(int first, int limit);
    void Resplit(int first, int last, bool isSure);
};

void CWordSpacing::ComputeSpacing() {
    int left = 0;
    int right = GapCount() - 1;
    while (left < right && IsEdgeNoisePiece(left, true))
        ++left;
    while (right > left + 1 && IsEdgeNoisePiece(right - 1, false))
        --right;
    for (int first = left; first < right; ++first) {
        // A re-split stretch returns its last gap, so the walk goes on behind it and leaves its
        // new kinds alone.
        if (IsWordSpace(first))
            first = ResplitFrom(first, right);
    }
}

bool CWordSpacing::IsEdgeNoisePiece(int gapBefore, bool fromLeft) const {
    CVX_ASSERT(gapBefore >= 0 && gapBefore + 1 < GapCount());
    const CGap& innerGap = gaps[fromLeft ? gapBefore + 1 : gapBefore];
    // At height 30 the white towards the text must exceed 60 columns and the ink be at most 20
    // wide and 15 tall. The image is cut only once the widths pass.
    if (innerGap.width <= 2 * height || InkAfterGap(gaps, gapBefore) > 2 * height / 3)
        return false;
    Cvx::CPoint origin;
    const CRLEImage piece = CutBetweenGaps(line.Bound(), gaps[gapBefore], gaps[gapBefore + 1], origin);
    return piece.IsNull() || piece.Height() <= height / 2;
}

/// The next gap that may be a space, if no more than one character lies before it; otherwise -1.
int CWordSpacing::NextSpaceCandidate(int from) const {
    int passed = 0;
    for (int next = from + 1; next < GapCount(); ++next) {
        const bool followsSpeck = InkAfterGap(gaps, next - 1) < height / 15;
        if (followsSpeck && next == from + 1)
            continue;
        // A speck can split one space into two gaps. At height 45 with a least space of 20, gaps
        // of 10 and 9 around a speck of 2 span 21, and the second gap is returned.
        const bool isSplitSpace = followsSpeck && gaps[next].end - gaps[next - 1].start > minSpace;
        if (!isSplitSpace && gaps[next].start - gaps[from].end > 5 * height / 2)
            return -1;
        if (isSplitSpace || IsSpaceGap(next))
            return passed > 2 ? -1 : next;
        // Gaps of no positive width part no characters, so they are not counted.
        passed += gaps[next].width > 0;
    }
    return -1;
}

/// Fills `chain` with the steps from `first` to the farthest word space that they reach.
void CWordSpacing::FollowChain(int first, int limit) {
    chain.clear();
    CStep step{first, 0, 0, 0};
    for (int next = NextSpaceCandidate(first); next >= 0 && next <= limit; next = NextSpaceCandidate(next)) {
        const bool isLong = gaps[next].start - gaps[step.gap].end > height / 2;
        // A step from gap 4 to gap 7 passes two gaps, 5 and 6.
        step = {next, step.count + 1, step.longCount + isLong, step.passedGaps + next - step.gap - 1};
        chain.push_back(step);
    }
    // Candidates admitted by width alone cannot end a stretch.
    while (!chain.empty() && !IsWordSpace(chain.back().gap))
        chain.pop_back();
}

/// Re-splits the longest letter-spaced stretch that starts at `first`. Returns its last gap, or `first` without one.
int CWordSpacing::ResplitFrom(int first, int limit) {
    FollowChain(first, limit);
    for (int last = chain.empty() ? first : chain.back().gap; last > first; --last) {
        if (!IsWordSpace(last))
            continue;
        // The chain may have skipped a word space right behind a speck, so this takes the first
        // step at or beyond it. There is one, as no gap tried lies past the chain's end.
        const CStep& step = *std::ranges::lower_bound(chain, last, {}, &CStep::gap);
        if (step.LooksLetterSpaced()) {
            Resplit(first, last, step.IsSurelyLetterSpaced());
            return last;
        }
    }
    return first;
}

void CWordSpacing::Resplit(int first, int last, bool isSure) {
    int count = 0;
    int widthSum = 0;
    int wideCount = 0;
    for (int i = first + 1; i < last; ++i) {
        if (IsSpaceGap(i)) {
            ++count;
            widthSum += gaps[i].width;
            wideCount += gaps[i].width > wideBound;
        }
    }
    // The bias is the mean of the likely spaces, but at least three fifths of the height: widths
    // 20, 30 and 28 at height 40 give 26, above the floor of 24. Without likely spaces the floor
    // applies.
    CGapHistogram histogram(line, first, last, std::max(Cvx::RoundDiv(widthSum, std::max(count, 1)), 3 * height / 5));
    const bool found = histogram.FindSpaceGap();
    CVX_ASSERT(found);
    const int wide = std::max(wideBound, histogram.WideThreshold());
    int narrow = std::max(narrowBound, histogram.NarrowThreshold());
    // With 2 wide gaps among 9, 8 < 9 holds and the narrow limit drops to the wide bound at most,
    // so these two still allow a space.
    if (wideCount >= 1 && 4 * wideCount < count)
        narrow = std::min(narrow, wideBound);

    for (int i = first + 1; i < last; ++i) {
        CGap& gap = gaps[i];
        if (gap.width >= wide) {
            SetGapKind(gap, GapKind::WordSpace);
            continue;
        }
        // Former word spaces below the wide limit become letter gaps here, while narrow gaps keep
        // their kind.
        if (gap.kind != GapKind::NarrowInsideWord)
            gap.kind = GapKind::InsideWord;
        const bool isLetterGap = isSure && gap.width < narrow && IsSpaceGap(i - 1) && IsSpaceGap(i + 1);
        const bool isGothic = line.Type().Has(LineType::Gothic);
        SetMark(gap, GapMark::AllowsSpace, !isLetterGap);
        SetMark(gap, GapMark::AllowsStrongSpace, !isSure);
        SetMark(gap, GapMark::LetterSpaced, isGothic && isSure);
        SetMark(gap, GapMark::MaybeLetterSpaced, isGothic && !isSure);
    }
}

}  // namespace

void EstimateSpacing(const CLine& line, std::span<CGap> gaps, bool useWide) {
    if (!line.Type().Has(LineType::NoWordSpacing))
        CWordSpacing(line, gaps, useWide ? line.WideSpace() : AnyGapWidth).ComputeSpacing();
}

}  // namespace Draveth
