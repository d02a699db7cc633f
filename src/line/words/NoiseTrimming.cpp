#include "line/words/NoiseTrimming.h"

#include "line/RasterLine.h"

#include <algorithm>

namespace Draveth {
namespace {

bool HoldsText(const CGraphicBounds& left, const CGraphicBounds& right, Surroundings surroundings) {
    const int height = left.Line().Height();
    const int baseLine = left.Line().Description().baseLine;
    // The piece is taken with its checks, as everywhere the line asks for a graphic piece: a ruled line, noise or a
    // scrap of a neighbouring line comes back without an image, and so counts as blank.
    const CMetricImage piece = left.MakePieceImage(right, baseLine);
    if (piece.IsEmpty() || (surroundings == Surroundings::Isolated && piece.Rows() <= height / 2))
        return false;
    return surroundings == Surroundings::Close ||
           (piece.rect.top <= baseLine && piece.rect.bottom >= baseLine - height);
}

/// The white between two intervals, in whichever order they come.
int Distance(const CWordInterval& a, const CWordInterval& b) {
    return std::max(a.left - b.right, b.left - a.right);
}

CWordInterval Hull(const CWordInterval& a, const CWordInterval& b) {
    return {.left = std::min(a.left, b.left),
            .right = std::max(a.right, b.right),
            .firstGap = std::min(a.firstGap, b.firstGap),
            .lastGap = std::max(a.lastGap, b.lastGap)};
}

/// How many intervals at the back are noise: the last one alone, a run of short ones close together, or none.
int CountNoiseAtBack(const CLine& line, std::span<const CWordInterval> intervals) {
    const int height = line.Height();
    const int far = 5 * height / 2;
    const int last = static_cast<int>(intervals.size()) - 1;

    const int distance = Distance(intervals[last], intervals[last - 1]);
    const bool isIsolated = distance > far && intervals[last].Width() < far;
    if (line.IsNoiseRange(intervals[last], distance < height ? Surroundings::Close
                                           : isIsolated      ? Surroundings::Isolated
                                                             : Surroundings::Apart))
        return 1;

    int first = last;
    while (first > 0 && intervals[first - 1].Width() < far && Distance(intervals[first], intervals[first - 1]) < height)
        --first;
    if (first == last)
        return 0;
    const bool isRunIsolated = first == 0 || Distance(intervals[first], intervals[first - 1]) > far;
    const bool isNoise = line.IsNoiseRange(Hull(intervals[first], intervals[last]),
                                           isRunIsolated ? Surroundings::Isolated : Surroundings::Apart);
    return isNoise ? last - first + 1 : 0;
}

void TrimBack(const CLine& line, std::vector<CWordInterval>& intervals) {
    while (intervals.size() >= 2) {
        const int count = CountNoiseAtBack(line, intervals);
        if (count == 0)
            return;
        intervals.resize(intervals.size() - count);
    }
}

}  // namespace

bool CRasterLine::IsNoiseRange(const CWordInterval& range, Surroundings surroundings) const {
    const int widestNoise = surroundings == Surroundings::Close ? Height() / 2 : Height();
    // Only stretches between two gaps of the range count here; ink past its last gap, where the range ends in ink, is
    // judged below as a piece like any other.
    for (int gap = range.firstGap; gap < range.lastGap; ++gap) {
        if (InkAfterGap(Gaps(), gap) > widestNoise)
            return false;
    }

    CGraphicBounds left = StartBound();
    left.AdvanceTo(range.left);
    while (std::max(left.Cut().Left(), left.Cut().Right()) < range.right) {
        CGraphicBounds right = left;
        const int nextGap = left.Column() + 1;
        if (nextGap < GapCount() && GetGap(nextGap).start <= range.right)
            right.SetColumn(nextGap);
        else
            right.AdvanceTo(range.right);
        if (HoldsText(left, right, surroundings))
            return false;
        left = std::move(right);
    }
    return true;
}

void TrimNoise(const CLine& line, std::vector<CWordInterval>& intervals) {
    TrimBack(line, intervals);
    std::ranges::reverse(intervals);
    TrimBack(line, intervals);
    std::ranges::reverse(intervals);
}

}  // namespace Draveth
