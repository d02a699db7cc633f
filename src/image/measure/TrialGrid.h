#pragma once

#include <climits>
#include <span>
#include <vector>

#include "image/measure/GridInterval.h"
#include "platform/corvix/Rational.h"

namespace Draveth {

/// How many grid lines a stretch of the line is expected to hit.
enum class GridMode {
    FewerOfBoth = 0,    ///< as many as it has grid lines or intervals, whichever is less
    MoreOfBoth = 1,     ///< whichever is more
    GridLines = 2,      ///< every grid line should fall into an interval
    IntervalCount = 3,  ///< every interval should hold a grid line
};

/// How well a grid, at its best origin, fits a stretch of the line.
struct CGridFit {
    static constexpr int NoOrigin = INT_MAX;

    int hits = 0;
    int expected = 1;
    int origin = NoOrigin;
};

/// A grid of some trial period laid over a line's intervals.
class CTrialGrid {
public:
    CTrialGrid(std::span<const CGridInterval> lineIntervals, int hitTolerance, GridMode searchMode)
        : intervals(lineIntervals), tolerance(hitTolerance), mode(searchMode) {}

    void SetPeriod(Cvx::rational period);
    /// Tries every origin on the intervals `first` to `last`. Too few intervals give no origin.
    CGridFit Fit(int first, int last);

private:
    /// A column as the last ruler mark at or before it and the distance from there.
    struct CRulerPosition {
        int mark;
        int offset;
    };

    std::span<const CGridInterval> intervals;
    int tolerance;
    GridMode mode;
    int wholePeriod = 1;
    /// The ruler divides `rulerLength` pixels, which reach past the end of the line, into `rulerCells` cells.
    int64_t rulerCells = 1;
    int64_t rulerLength = 1;
    /// For every origin, its hits less those of the origin before.
    std::vector<int> hitSteps;

    CRulerPosition Locate(int x) const;
    int MarksUpTo(int x) const;
    int WindowLeft(int index) const;
    int WindowRight(int index) const;
    int CountHits(int first, int last);
    int ApplyMode(int gridLines, int intervalCount) const;
};

}  // namespace Draveth
