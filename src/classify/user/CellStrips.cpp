#include "classify/user/CellStrips.h"

#include <algorithm>

namespace Draveth {

int CCellStrips::Correlate(const CCellStrips& other, int shift) const {
    const int firstRow = std::max(shift, 0), endRow = std::min(height, other.height + shift);
    if (firstRow >= endRow)
        return 0;
    // A count that is plainly a multiple of the vector size lets the compiler vectorise without a tail.
    const int count = (endRow - firstRow) * StripWidth;
    int sum = 0;
    for (int strip = 0; strip < std::min(stripCount, other.stripCount); ++strip) {
        const int16_t* own = Strip(strip, firstRow);
        const int16_t* theirs = other.Strip(strip, firstRow - shift);
        for (int i = 0; i < count; ++i)
            sum += own[i] * theirs[i];
    }
    return sum;
}

}  // namespace Draveth
