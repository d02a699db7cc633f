#include "image/measure/GridPeriodFinder.h"

#include <algorithm>

#include "image/measure/GapAutocorrelationPeriodFinder.h"

namespace Draveth {

using Cvx::rational;

CGridPeriodFinder::CGridPeriodFinder(const std::vector<CGridInterval>& lineIntervals, int stepNumerator,
                                     int stepDenominator, int hitTolerance)
    : intervals(lineIntervals), step(stepNumerator, stepDenominator), tolerance(hitTolerance) {
    // The step's numerator is at least 1 as given, and its denominator must not turn it back: a step that is not
    // positive would never end the scan.
    CVX_ASSERT(stepNumerator >= 1 && step > 0 && tolerance >= 0);
}

bool CGridPeriodFinder::FindPeriod(GridMode searchMode) {
    CVX_ASSERT(minPeriod != -1);
    mode = searchMode;
    found = false;
    FindSections();
    if (intervals.size() < 2)
        return false;

    RefineRange();
    minPeriod = std::max(minPeriod, rational(1));
    if (minPeriod > maxPeriod || !ScanPeriods() || !FillMissingOrigins())
        return false;

    cellBoundaries.clear();
    for (size_t section = 0; section < origins.size(); ++section)
        ExtendGrid(origins[section], intervals[sectionEdges[section + 1]].start);
    found = true;
    return true;
}

void CGridPeriodFinder::FindSections() {
    const int last = static_cast<int>(intervals.size()) - 1;
    sectionEdges.assign(1, 0);
    for (int i = 1; i < last; ++i)
        if (intervals[i].wide)
            sectionEdges.push_back(i);
    sectionEdges.push_back(last);
    origins.assign(sectionEdges.size() - 1, NoOrigin);
}

void CGridPeriodFinder::RefineRange() {
    if (!useAutocorrelation || maxPeriod - minPeriod <= minRange)
        return;
    CGapAutocorrelationPeriodFinder peak(intervals, minPeriod.Floor(), maxPeriod.Ceil());
    peak.Compute();

    const rational middle(peak.LagMin() + peak.LagMax(), 2);
    const rational reach = std::max(rational(peak.LagMax() - peak.LagMin(), 2), minRange / 2);
    // The new range lies within the old one, so it is either narrower or the same.
    const rational lowest = std::max(minPeriod, std::min(middle - reach, maxPeriod - minRange));
    maxPeriod = std::min(maxPeriod, std::max(middle + reach, minPeriod + minRange));
    minPeriod = lowest;
}

int CGridPeriodFinder::Score(int hits, int expected) const {
    const int perMille = hits * 1000 / expected;
    return perMille < acceptance ? 0 : perMille;
}

/// Looks for one grid that fits the whole line and, failing that, for a period that fits with an origin for each
/// section. Among equal scores the larger period wins.
bool CGridPeriodFinder::ScanPeriods() {
    CTrialGrid grid(intervals, tolerance, mode);
    int best = 0;
    for (rational period = minPeriod; period <= maxPeriod; period += step) {
        grid.SetPeriod(period);
        const CGridFit fit = grid.Fit(0, sectionEdges.back());
        if (const int score = Score(fit.hits, fit.expected); score >= best) {
            best = score;
            bestPeriod = period;
            wholeLineOrigin = fit.origin;
        }
    }
    if (best > 0) {
        grid.SetPeriod(bestPeriod);
        EvaluateSections(grid, origins);
        return true;
    }

    wholeLineOrigin = NoOrigin;
    std::vector<int> trialOrigins(origins.size());
    for (rational period = minPeriod; period <= maxPeriod; period += step) {
        grid.SetPeriod(period);
        if (const int score = EvaluateSections(grid, trialOrigins); score >= best) {
            best = score;
            bestPeriod = period;
            origins = trialOrigins;
        }
    }
    return best > 0;
}

int CGridPeriodFinder::EvaluateSections(CTrialGrid& grid, std::vector<int>& sectionOrigins) const {
    int hits = 0;
    int expected = 0;
    for (size_t section = 0; section < sectionOrigins.size(); ++section) {
        const CGridFit fit = grid.Fit(sectionEdges[section], sectionEdges[section + 1]);
        hits += fit.hits;
        expected += fit.expected;
        sectionOrigins[section] = fit.origin;
    }
    return Score(hits, expected);
}

/// Sections too short for an origin of their own take that of the whole line; a few among many take a neighbour's.
bool CGridPeriodFinder::FillMissingOrigins() {
    auto first = origins.begin();
    while ((first = std::find(first, origins.end(), NoOrigin)) != origins.end()) {
        const auto end = std::find_if(first, origins.end(), [](int origin) { return origin != NoOrigin; });
        if (wholeLineOrigin != NoOrigin && (end - first > 2 || origins.size() < 6))
            std::fill(first, end, wholeLineOrigin);
        else if (first != origins.begin())
            std::fill(first, end, first[-1]);
        else if (end != origins.end())
            std::fill(first, end, *end);
        else
            return false;
        first = end;
    }
    return true;
}

/// Adds a section's cell boundaries, up to the first at or beyond `limit`.
void CGridPeriodFinder::ExtendGrid(int& origin, int limit) {
    const auto nextBoundary = [&] {
        return (static_cast<int>(cellBoundaries.size()) * bestPeriod).RoundHalfUp() + origin;
    };
    if (!cellBoundaries.empty()) {
        // The cell in which the origin changes must be neither a sliver nor a double one.
        const int period = bestPeriod.RoundHalfUp();
        const int cellWidth = nextBoundary() - cellBoundaries.back();
        if (cellWidth > 3 * period / 2)
            origin -= period;
        else if (cellWidth < period / 2)
            origin += period;
    }
    do {
        cellBoundaries.push_back(nextBoundary());
    } while (cellBoundaries.back() < limit);
}

}  // namespace Draveth
