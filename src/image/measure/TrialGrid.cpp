/*
 * Scores how well evenly spaced grid lines of a trial period fall into a line's intervals, and
 * picks the best shift. SetPeriod lays out a ruler of rounded marks. Fit then slides it over a
 * stretch: CountHits notes where the hit count changes, and a running sum finds the best origin.
 * SetPeriod must come first and needs at least one interval.
 */
#include "image/measure/TrialGrid.h"

#include <algorithm>

namespace Draveth {

namespace {

constexpr int MinRulerCells = 16;
constexpr int MinInnerIntervalsOfLine = 3;
constexpr int MinInnerIntervalsOfSection = 4;

}  // namespace

void CTrialGrid::SetPeriod(Cvx::rational period) {
    const int lineLength = intervals.back().end + tolerance + 1;
    // With at least 16 cells to share the rounding of the ruler's length, each is off by at most
    // 1/32 pixel. Length 300 and period 10.5 give 29 + 2 = 31 cells over 326 pixels.
    const int cells = std::max((lineLength / period).RoundHalfUp() + 2, MinRulerCells);
    wholePeriod = period.RoundHalfUp();
    rulerCells = cells;
    rulerLength = (cells * period).RoundHalfUp();
}

/// Mark k of the ruler lies at k * rulerLength / rulerCells, rounded.
CTrialGrid::CRulerPosition CTrialGrid::Locate(int x) const {
    // Inverts the rounding of the marks exactly: with 16 cells over 168 pixels mark 1 lies at
    // column 11, so column 10 gives mark 0, offset 10, and column 11 gives mark 1, offset 0.
    const int64_t mark = Cvx::FloorDiv((x + 1) * rulerCells - rulerCells / 2 - 1, rulerLength);
    const int64_t column = Cvx::FloorDiv(mark * rulerLength + rulerCells / 2, rulerCells);
    return {static_cast<int>(mark), static_cast<int>(x - column)};
}

int CTrialGrid::MarksUpTo(int x) const {
    return x < 0 ? 0 : Locate(x).mark + 1;
}

/// An interval's window is the interval widened by the tolerance, but no further than halfway to its neighbours.
int CTrialGrid::WindowLeft(int index) const {
    const int start = intervals[index].start;
    return std::max(start - tolerance, (intervals[index - 1].end + start) / 2 + 1);
}

int CTrialGrid::WindowRight(int index) const {
    const int end = intervals[index].end;
    return std::min(end + tolerance, (end + intervals[index + 1].start) / 2);
}

/// Fills `hitSteps`. A wide window counts as two hits at every origin; returns the width that is left uncounted.
int CTrialGrid::CountHits(int first, int last) {
    // A period of 10.3 has a wholePeriod of 10 but some gaps of 11, so offsets reach 10 and the
    // step after them needs index 11.
    hitSteps.assign(wholePeriod + 2, 0);
    ++hitSteps[0];
    --hitSteps[Locate(WindowRight(first)).offset + 1];
    ++hitSteps[Locate(WindowLeft(last)).offset];

    int excess = 0;
    for (int i = first + 1; i < last; ++i) {
        const CRulerPosition left = Locate(WindowLeft(i));
        const CRulerPosition right = Locate(WindowRight(i));
        const int marks = right.mark - left.mark;
        // From origin `from` on, one more mark has come in on the left; from `to` on, one has left
        // on the right. With marks 10 apart, window 18 to 23 has from 8 and to 4: one hit at
        // origins 0 to 3, none at 4 to 7, one again from 8.
        const int from = left.offset;
        const int to = right.offset + 1;
        if (marks >= (from < to ? 2 : 3)) {
            hitSteps[0] += 2;
            excess += (marks - 2) * wholePeriod - from + to;
        } else {
            hitSteps[0] += marks;
            ++hitSteps[from];
            --hitSteps[to];
        }
    }
    return excess;
}

CGridFit CTrialGrid::Fit(int first, int last) {
    CGridFit fit;
    const bool isWholeLine = first == 0 && last == std::ssize(intervals) - 1;
    if (last - first - 1 < (isWholeLine ? MinInnerIntervalsOfLine : MinInnerIntervalsOfSection))
        return fit;

    // A window 30 wide at period 10 counts as two hits and leaves 10 pixels over, so one line
    // fewer is expected.
    const int excessLines = Cvx::RoundHalfUpDiv(CountHits(first, last), wholePeriod);
    const int textStart = WindowRight(first);
    const int textEnd = WindowLeft(last);
    int gridLines = 0;
    for (int origin = 0, hits = 0; origin <= wholePeriod; ++origin) {
        hits += hitSteps[origin];
        if (hits < fit.hits)
            continue;
        const int lines = MarksUpTo(textEnd - origin) - MarksUpTo(textStart - origin) + 2;
        // Equal hits go to the origin with fewer grid lines, then to the smaller origin.
        if (hits > fit.hits || lines < gridLines || fit.origin == CGridFit::NoOrigin) {
            fit.hits = hits;
            fit.origin = origin;
            gridLines = lines;
        }
    }
    fit.expected = ApplyMode(std::max(gridLines - excessLines, 1), last - first + 1);
    CVX_ASSERT(fit.expected >= 1);
    return fit;
}

int CTrialGrid::ApplyMode(int gridLines, int intervalCount) const {
    switch (mode) {
        case GridMode::FewerOfBoth:
            return std::min(gridLines, intervalCount);
        case GridMode::MoreOfBoth:
            return std::max(gridLines, intervalCount);
        case GridMode::GridLines:
            return gridLines;
        case GridMode::IntervalCount:
            return intervalCount;
    }
    CVX_FAIL();
}

}  // namespace Draveth
