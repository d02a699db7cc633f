#include "image/measure/GapAutocorrelationPeriodFinder.h"

#include <algorithm>
#include <numeric>

#include "platform/corvix/Assert.h"

namespace Draveth {

CGapAutocorrelationPeriodFinder::CGapAutocorrelationPeriodFinder(std::span<const CGridInterval> lineIntervals,
                                                                 int minLag, int maxLag)
    : intervals(lineIntervals), lagMin(minLag), lagMax(std::max(maxLag, 1)) {
    CVX_ASSERT(lagMax >= lagMin);
    histogram.resize(lagMax + 1);
}

void CGapAutocorrelationPeriodFinder::Compute() {
    size_t first = 0;
    for (size_t j = 1; j < intervals.size(); ++j) {
        while (first < j && !IsInWindow(intervals[first], intervals[j]))
            ++first;
        for (size_t i = first; i < j && IsInWindow(intervals[i], intervals[j]); ++i)
            AddPair(intervals[i], intervals[j]);
    }
    std::partial_sum(histogram.begin(), histogram.end(), histogram.begin());
    std::partial_sum(histogram.begin(), histogram.end(), histogram.begin());
    FindBestLags();
}

bool CGapAutocorrelationPeriodFinder::IsInWindow(const CGridInterval& first, const CGridInterval& second) const {
    return second.start - first.end <= lagMax && second.end - first.start >= lagMin;
}

/// The distances between the points of two intervals form a trapezoid, which is added as its four changes of slope.
void CGapAutocorrelationPeriodFinder::AddPair(const CGridInterval& first, const CGridInterval& second) {
    const auto bend = [this](int lag, int slope) {
        if (lag < 0) {
            // Overlapping intervals: the ramp has already risen at lag 0.
            histogram[0] += slope * (1 - lag);
            histogram[1] += slope * lag;
        } else if (lag <= lagMax) {
            histogram[lag] += slope;
        }
    };
    const int startDistance = second.start - first.start;
    const int endDistance = second.end - first.end;
    bend(second.start - first.end, +1);
    bend(std::min(startDistance, endDistance) + 1, -1);
    bend(std::max(startDistance, endDistance), -1);
    bend(second.end - first.start + 1, +1);
}

void CGapAutocorrelationPeriodFinder::FindBestLags() {
    // The histogram starts at lag 0; a window that reaches below it, from a negative shortest period (the grid finder
    // raises it to 1 only after this search), is scanned from there, as no lag below 0 has an entry to read.
    for (int lag = std::max(lagMin, 0), end = lagMax; lag < end; ++lag) {
        if (histogram[lag] > bestValue) {
            bestValue = histogram[lag];
            lagMin = lag;
        }
        if (histogram[lag] == bestValue)
            lagMax = lag;
    }
}

}  // namespace Draveth
