#pragma once

#include <cstdint>
#include <vector>

#include "platform/corvix/Rounding.h"

namespace Draveth {

/// A grid of numbers, kept as strips of eight columns that each lie in one piece from top to bottom. However two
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

    int32_t& At(int x, int y) { return cells[(x / StripWidth * height + y) * StripWidth + x % StripWidth]; }

    /// The sum of the products of the cells that meet when `other` lies `shift` rows lower, left edges together. The
    /// shift may be any distance, as a user pattern's stored base may be.
    int Correlate(const CCellStrips& other, int64_t shift) const;

private:
    // 32 bits: a step between two entries of a stored raster may be as large as its sample count, and 40000 samples
    // of black after white give a step of 40000, which 16 bits would wrap.
    std::vector<int32_t> cells;
    int stripCount = 0;
    int height = 0;

    const int32_t* Strip(int index, int y) const { return cells.data() + (index * height + y) * StripWidth; }
};

}  // namespace Draveth
