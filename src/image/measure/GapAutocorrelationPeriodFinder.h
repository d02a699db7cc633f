#pragma once

#include "image/measure/GridInterval.h"

#include <span>
#include <vector>

namespace Draveth {

/// Finds the distance at which a line's intervals best cover each other.
class CGapAutocorrelationPeriodFinder {
public:
    CGapAutocorrelationPeriodFinder(std::span<const CGridInterval> lineIntervals, int minLag, int maxLag);

    void Compute();

    /// The ends of the lag window; after Compute, the first and the last of the best lags.
    int LagMin() const { return lagMin; }
    int LagMax() const { return lagMax; }
    /// The autocorrelation at the best lags; -1 when there are none.
    int BestValue() const { return bestValue; }
    /// The autocorrelation by lag.
    const std::vector<int>& Histogram() const { return histogram; }

private:
    std::span<const CGridInterval> intervals;
    std::vector<int> histogram;
    int lagMin;
    int lagMax;
    int bestValue = -1;

    bool IsInWindow(const CGridInterval& first, const CGridInterval& second) const;
    void AddPair(const CGridInterval& first, const CGridInterval& second);
    void FindBestLags();
};

}  // namespace Draveth
