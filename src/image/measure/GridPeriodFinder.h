#pragma once

#include "image/measure/TrialGrid.h"
#include "platform/corvix/Rational.h"

#include <vector>

namespace Draveth {

/// Finds the pitch of monospace text: the grid whose lines fall into as many of the given intervals as possible.
class CGridPeriodFinder {
public:
    static constexpr int NoOrigin = CGridFit::NoOrigin;

    /// The periods to try; the owner sets them before every search, which may narrow them.
    Cvx::rational minPeriod = -1;
    Cvx::rational maxPeriod = -1;
    /// Whether a range wider than `minRange` is first narrowed to the peak of the autocorrelation.
    bool useAutocorrelation = true;
    Cvx::rational minRange = 2;
    /// The share of hits, per mille, that a period needs.
    int acceptance = 800;

    /// The owner keeps the intervals and may fill them later. A grid line may miss one by `hitTolerance` pixels.
    CGridPeriodFinder(const std::vector<CGridInterval>& lineIntervals, int stepNumerator, int stepDenominator,
                      int hitTolerance);

    bool FindPeriod(GridMode searchMode);

    bool Found() const { return found; }
    /// -1 when there is none.
    Cvx::rational BestPeriod() const { return bestPeriod; }
    /// One for every section of the line.
    const std::vector<int>& Origins() const { return origins; }
    /// The origin of one grid that fits the whole line, or NoOrigin.
    int WholeLineOrigin() const { return wholeLineOrigin; }
    /// The columns between the character cells of the whole line.
    const std::vector<int>& CellBoundaries() const { return cellBoundaries; }

private:
    const std::vector<CGridInterval>& intervals;
    Cvx::rational step;
    int tolerance;
    GridMode mode = GridMode::MoreOfBoth;
    /// The intervals that open or close a section, both margins among them.
    std::vector<int> sectionEdges;

    bool found = false;
    Cvx::rational bestPeriod = -1;
    std::vector<int> origins;
    int wholeLineOrigin = NoOrigin;
    std::vector<int> cellBoundaries;

    void FindSections();
    void RefineRange();
    bool ScanPeriods();
    int Score(int hits, int expected) const;
    int EvaluateSections(CTrialGrid& grid, std::vector<int>& sectionOrigins) const;
    bool FillMissingOrigins();
    void ExtendGrid(int& origin, int limit);
};

}  // namespace Draveth
