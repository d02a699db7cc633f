#include "classify/user/CellStrips.h"

#include <algorithm>

#include "platform/corvix/Vectorised.h"

namespace Draveth {

namespace {

/// The sum of the products of the cells of two strips, `rows` deep.
CVX_VECTORISED int SumOfProducts(const int16_t* own, const int16_t* theirs, int rows) {
    // A count that is plainly a multiple of the vector size lets the compiler vectorise without a tail.
    const int count = rows * CCellStrips::StripWidth;
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += own[i] * theirs[i];
    return sum;
}

}  // namespace

int CCellStrips::Correlate(const CCellStrips& other, int shift) const {
    const int firstRow = std::max(shift, 0), endRow = std::min(height, other.height + shift);
    if (firstRow >= endRow)
        return 0;
    int sum = 0;
    for (int strip = 0; strip < std::min(stripCount, other.stripCount); ++strip)
        sum += SumOfProducts(Strip(strip, firstRow), other.Strip(strip, firstRow - shift), endRow - firstRow);
    return sum;
}

}  // namespace Draveth
