#pragma once

#include "platform/corvix/Assert.h"

#include <cstddef>
#include <vector>

namespace Draveth {

/// Counters for the indexes Low() to High(). All ranges [a, b] include both ends, and bins outside read as 0.
class CIntHistogram {
public:
    CIntHistogram(int lowIndex, int highIndex);

    int Low() const { return low; }
    int High() const { return high; }
    bool Contains(int index) const { return index >= low && index <= high; }

    int Bin(int index) const { return Contains(index) ? bins[static_cast<size_t>(index - low)] : 0; }
    /// The index must lie in the histogram.
    int& operator[](int index) {
        CVX_ASSERT(Contains(index));
        return bins[static_cast<size_t>(index - low)];
    }

    int Sum(int a, int b) const;
    /// The first of the greatest bins.
    int ArgMax(int a, int b) const;
    /// The first bin above the threshold; b + 1 when there is none.
    int FindAbove(int a, int b, int threshold) const;
    int FindBelow(int a, int b, int threshold) const;
    /// The first bin from which the step to the next is greater than `step`; b when there is none.
    int FindRise(int a, int b, int step) const;
    /// The first bin from which the step to the next is less than `step`; b when there is none.
    int FindFall(int a, int b, int step) const;
    /// The last bin above the threshold; a - 1 when there is none.
    int FindAboveBackward(int a, int b, int threshold) const;
    int FindBelowBackward(int a, int b, int threshold) const;
    /// Turns the range into its running sum.
    void Accumulate(int a, int b);

private:
    int low;
    int high;
    std::vector<int> bins;
};

}  // namespace Draveth
