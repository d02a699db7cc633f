#pragma once

#include "image/measure/GapFinder.h"
#include "image/measure/GridPeriodFinder.h"

#include <span>

namespace Draveth {

/// Cell widths from `min` to `max`, both included.
struct CPitchRange {
    Cvx::rational min;
    Cvx::rational max;

    bool Contains(Cvx::rational pitch) const { return min <= pitch && pitch <= max; }
};

/// The column of a cell boundary of a grid that was found; the grid goes on by its period on both sides of the
/// measured ones, with the origin of the section at that end.
int GetCellPosition(const CGridPeriodFinder& grid, int cell);

/// The grid of character cells whose boundaries fall into the white gaps of a line.
class CGapsPeriodFinder {
public:
    /// Gaps narrower than `minGap` are ignored, and so is ink narrower than that between two gaps.
    CGapsPeriodFinder(std::span<const CGap> gaps, int minGap, Cvx::rational resolution);
    CGapsPeriodFinder(const CGapsPeriodFinder&) = delete;
    CGapsPeriodFinder& operator=(const CGapsPeriodFinder&) = delete;

    void SetPitchRange(CPitchRange inches);
    void SetPitchRangeInPixels(CPitchRange pixels);
    void SetPitchRangeAround(Cvx::rational inches);
    /// The share of hits, per mille, that a grid needs.
    void SetAcceptance(int level) { finder.acceptance = level; }

    bool Find(GridMode mode);

    Cvx::rational Pitch() const { return finder.BestPeriod(); }
    Cvx::rational PitchInInches() const { return Pitch() / resolution; }
    /// The number of cell boundaries within the line.
    int CellCount() const { return static_cast<int>(boundaries.size()); }
    int GetCellPosition(int cell) const { return Draveth::GetCellPosition(finder, cell); }
    /// The first boundary at or right of column x, or -1.
    int CellAtOrAfter(int x) const;
    /// The last boundary at or left of column x, or -1.
    int CellAtOrBefore(int x) const;
    /// Mean distance from gap to gap, in pixels.
    int AverageRecordSpacing() const;

private:
    const Cvx::rational resolution;
    std::vector<CGridInterval> records;
    CGridPeriodFinder finder;
    std::vector<int> boundaries;
};

}  // namespace Draveth
