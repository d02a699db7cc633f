#include "line/gaps/GapKinds.h"

#include "platform/corvix/Rounding.h"

#include <algorithm>

namespace Draveth {
namespace {

/// Whether the ink between two gaps is a flat stroke no taller than a quarter of the letters: a hyphen or a dash.
bool IsDashBetween(const CRLEBound& bound, const CGap& left, const CGap& right, int height) {
    Cvx::CPoint origin;
    const CRLEImage piece = CutBetweenGaps(bound, left, right, origin);
    return !piece.IsNull() && 4 * piece.Height() <= height && 2 * piece.Width() >= 3 * piece.Height();
}

}  // namespace

void SetGapKind(CGap& gap, GapKind kind) {
    gap.kind = kind;
    gap.flags = 0;
    SetMark(gap, GapMark::AllowsSpace, true);
    SetMark(gap, GapMark::AllowsStrongSpace, true);
}

CRLEImage CutBetweenGaps(const CRLEBound& from, const CGap& left, const CGap& right, Cvx::CPoint& origin) {
    CRLEBound start = from.Clone();
    start.SetRange(left.start, left.end);
    CRLEBound end = start.Clone();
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

/// The white beside a hyphen may wind under its end and over the foot of the letter next to it, as beside a bet, and
/// be as wide there as a word space, though only a letter gap parts the two.
void NarrowGapsBesideDashes(std::span<CGap> gaps, const CRLEBound& bound, int height) {
    for (size_t i = 1; i + 1 < gaps.size(); ++i) {
        CGap& gap = gaps[i];
        const int straight = gap.end - gap.start;
        if (straight <= 0 || gap.width <= straight)
            continue;
        if (IsDashBetween(bound, gaps[i - 1], gap, height) || IsDashBetween(bound, gap, gaps[i + 1], height))
            gap.width = static_cast<int16_t>(straight);
    }
}

}  // namespace Draveth
