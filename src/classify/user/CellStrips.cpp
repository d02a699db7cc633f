#include "classify/user/CellStrips.h"

#include <algorithm>
#include <cstddef>

#include "platform/corvix/Vectorised.h"

namespace Draveth {

namespace {

/// The sum of the products of the cells of `strips` pairs of strips, `rows` deep, each strip so many cells after the
/// one before it in its grid.
CVX_VECTORISED int SumOfProducts(const int32_t* own, std::ptrdiff_t ownStep, const int32_t* theirs,
                                 std::ptrdiff_t theirStep, int rows, int strips) {
    constexpr int Width = CCellStrips::StripWidth;
    // Two rows fill the widest vectors. A count that is plainly a multiple of them lets the compiler vectorise
    // without a tail; an odd last row is added by itself.
    const int pairedCount = rows / 2 * 2 * Width;
    const int count = rows * Width;
    int sum = 0;
    for (int strip = 0; strip < strips; ++strip, own += ownStep, theirs += theirStep) {
        for (int i = 0; i < pairedCount; ++i)
            sum += own[i] * theirs[i];
        if (pairedCount != count)
            for (int i = 0; i < Width; ++i)
                sum += own[pairedCount + i] * theirs[pairedCount + i];
    }
    return sum;
}

}  // namespace

int CCellStrips::Correlate(const CCellStrips& other, int64_t shift) const {
    const int64_t firstRow = std::max<int64_t>(shift, 0), endRow = std::min<int64_t>(height, other.height + shift);
    if (firstRow >= endRow)
        return 0;
    // Some rows meet, so they and the other grid's first of them lie within the two heights.
    const auto first = static_cast<int>(firstRow), rows = static_cast<int>(endRow - firstRow);
    return SumOfProducts(Strip(0, first), std::ptrdiff_t{height} * StripWidth,
                         other.Strip(0, static_cast<int>(firstRow - shift)), std::ptrdiff_t{other.height} * StripWidth,
                         rows, std::min(stripCount, other.stripCount));
}

}  // namespace Draveth
