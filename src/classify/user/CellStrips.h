#pragma once

#include <cstdint>
#include <vector>

#include "platform/corvix/Rounding.h"

namespace Draveth {

/// A grid of small numbers, kept as strips of eight columns that each lie in one piece from top to bottom. However two
/// grids are shifted up or down, the cells that meet are then a few long rows for the processor's vector unit.
class CCellStrips {
public:
    static constexpr int StripWidth = 8;

    CCellStrips() = default;
    /// All zero.
    CCellStrips(int width, int height)
        : cells(Cvx::CeilDiv(width, StripWidth) * StripWidth * height),
          stripCount(Cvx::CeilDiv(width, StripWidth)),
          height(height) {}

    int16_t& At(int x, int y) { return cells[(x / StripWidth * height + y) * StripWidth + x % StripWidth]; }

    /// The sum of the products of the cells that meet when `other` lies `shift` rows lower, left edges together.
    int Correlate(const CCellStrips& other, int shift) const;

private:
    std::vector<int16_t> cells;
    int stripCount = 0;
    int height = 0;

    const int16_t* Strip(int index, int y) const { return cells.data() + (index * height + y) * StripWidth; }
};

}  // namespace Draveth
