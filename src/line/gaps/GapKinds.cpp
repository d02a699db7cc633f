#include "line/gaps/GapKinds.h"

#include "platform/corvix/Rounding.h"

#include <algorithm>

namespace Draveth {

void SetGapKind(CGap& gap, GapKind kind) {
    gap.kind = kind;
    gap.flags = 0;
    SetMark(gap, GapMark::AllowsSpace, true);
    SetMark(gap, GapMark::AllowsStrongSpace, true);
}

CRLEImage CutBetweenGaps(CRLEBound start, const CGap& left, const CGap& right, Cvx::CPoint& origin) {
    start.SetRange(left.start, left.end);
    CRLEBound end = start;
    end.SetRange(right.start, right.end);
    return start.CutImageBetween(end, origin, true);
}

void ClassifyGaps(std::span<CGap> gaps, int maxInWord, int minInWord) {
    for (CGap& gap : InteriorGaps(gaps)) {
        if (gap.width > maxInWord)
            SetGapKind(gap, GapKind::WordSpace);
        else
            SetGapKind(gap, gap.width < minInWord ? GapKind::NarrowInsideWord : GapKind::InsideWord);
    }
    SetGapKind(gaps.front(), GapKind::WordSpace);
    SetGapKind(gaps.back(), GapKind::WordSpace);
}

int MinWordGapWidth(std::span<const CGap> gaps, int height, int limit) {
    int sum = 0;
    int count = 0;
    for (const CGap& gap : InteriorGaps(gaps)) {
        if (gap.width >= 0 && gap.width < limit) {
            sum += gap.width;
            ++count;
        }
    }
    const int mean = count > 0 ? Cvx::RoundDiv(sum, count) : 1;
    return std::max({2, height / 15, std::min(mean, Cvx::RoundDiv(height, 6))});
}

}  // namespace Draveth
