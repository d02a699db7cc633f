/*
 * Sums, peak search and threshold searches over the bins, all reading through Bin(), which gives 0
 * outside the histogram. Sum, ArgMax and Accumulate clamp their range to the bins, while the
 * searches walk it as given and can therefore stop at an index outside.
 */
#include "image/measure/IntHistogram.h"

#include <algorithm>

namespace Draveth {

namespace {

/// The first index from `from` up to `last` that passes the test, or the one after.
template <class Test>
int FindForward(int from, int last, Test test) {
    while (from <= last && !test(from))
        ++from;
    return from;
}

template <class Test>
int FindBackward(int from, int last, Test test) {
    while (from >= last && !test(from))
        --from;
    return from;
}

}  // namespace

CIntHistogram::CIntHistogram(int lowIndex, int highIndex) : low(lowIndex), high(highIndex) {
    CVX_ASSERT(high >= low);
    bins.resize(static_cast<size_t>(high - low) + 1);
}

int CIntHistogram::Sum(int a, int b) const {
    int sum = 0;
    for (int i = std::max(a, low); i <= std::min(b, high); ++i)
        sum += Bin(i);
    return sum;
}

// An empty range gives the larger of `a` and Low(), which may lie beyond High().
int CIntHistogram::ArgMax(int a, int b) const {
    int best = std::max(a, low);
    for (int i = best; i <= std::min(b, high); ++i)
        if (Bin(i) > Bin(best))
            best = i;
    return best;
}

int CIntHistogram::FindAbove(int a, int b, int threshold) const {
    return FindForward(a, b, [&](int i) { return Bin(i) > threshold; });
}

// With a threshold above 0, an index outside the histogram passes, since it reads as 0.
int CIntHistogram::FindBelow(int a, int b, int threshold) const {
    return FindForward(a, b, [&](int i) { return Bin(i) < threshold; });
}

int CIntHistogram::FindRise(int a, int b, int step) const {
    return FindForward(a, b - 1, [&](int i) { return Bin(i + 1) - Bin(i) > step; });
}

int CIntHistogram::FindFall(int a, int b, int step) const {
    return FindForward(a, b - 1, [&](int i) { return Bin(i + 1) - Bin(i) < step; });
}

int CIntHistogram::FindAboveBackward(int a, int b, int threshold) const {
    return FindBackward(b, a, [&](int i) { return Bin(i) > threshold; });
}

int CIntHistogram::FindBelowBackward(int a, int b, int threshold) const {
    return FindBackward(b, a, [&](int i) { return Bin(i) < threshold; });
}

// Bins 2, 1, 3 become 2, 3, 6. Each step reads the sum just written, so the order must ascend;
// bins before `a` are not added.
void CIntHistogram::Accumulate(int a, int b) {
    for (int i = std::max(a, low); i < std::min(b, high); ++i)
        (*this)[i + 1] += Bin(i);
}

}  // namespace Draveth
