#pragma once

#include "classify/user/Placement.h"
#include "platform/corvix/FastArray.h"

namespace Draveth {

/// An image that starts with a character and goes on into its neighbours, prepared for comparison with many unscaled
/// user patterns. Only the ink left of a movable bound counts.
///
/// As with the other comparator, no code is generated into a shared buffer: each keeps its runs and row starts itself.
class CCacheOpenBoundCompareCode {
public:
    explicit CCacheOpenBoundCompareCode(const CMetricImage& image);

    /// In 64 bits: four times a stored width of 1811939332 would overflow an int.
    bool IsWideEnoughFor(const CSampleSize& pattern) const {
        return 5 * int64_t{size.width} >= 4 * int64_t{pattern.width};
    }
    /// Compares the ink at the best place nearby.
    CPlacement Distance(const CCachePattern& pattern) const;

private:
    /// The image lies `shift` rows below the pattern's top and ends at its column `bound`, on the pattern's right edge.
    struct CTrial {
        /// In 64 bits: a file may store any base, and lining up one of -2147483648 with an image's of 20 would
        /// overflow an int. Lined up so far off, no ink meets; yet a pattern with little ink may lie near enough to the
        /// blank to be read.
        int64_t shift;
        int bound;
        /// In 64 bits: a stored pattern's margins may be far wider than its ink, 1000 columns of steps of 65535 by 40
        /// rows, and an image as wide meets them all.
        int64_t sum;
    };

    const CSampleSize size;
    const int widthFactor;
    const int boundLimit;
    /// Whether the rows are shifted against the pattern through `pixels`, which gives the same sums as the runs.
    const bool correlates;
    /// 1 for black. With the bound where it starts, this gives the same sum as the runs, only faster.
    CCellStrips pixels;
    Cvx::CFastArray<CRowRun, 512> runs;
    /// The index of each row's first run, and last the number of runs.
    Cvx::CFastArray<int, 129> rowStarts;

    CTrial FindStart(const CCachePattern& pattern) const;
    void Refine(const CCachePattern& pattern, CTrial& trial) const;
    /// The sum with the bound where it starts, at the pattern's right edge.
    int64_t SumAtShift(const CCachePattern& pattern, int64_t shift) const;
    int64_t SumClipped(const CCachePattern& pattern, int64_t shift, int bound) const;
};

}  // namespace Draveth
