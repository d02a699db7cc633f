#pragma once

#include <span>
#include <vector>

#include "engine/page/PageBlock.h"

namespace Draveth {

/// By which power of two a line is scaled before it is read, and whether it forms a run with the next.
struct CLineScaleRecord {
    /// The next line of the page is of the same run: it has the same scale, and a word may go on into it.
    bool linked = false;
    int height = 0;
    /// The exponent.
    int scale = 0;
    /// The largest exponent with which the block's image still fits 16-bit coordinates.
    int maxScale = 0;
};

/// A record for each line of the blocks, scaled on its own to a height that the classifiers are good at.
std::vector<CLineScaleRecord> BuildLineRecords(std::span<const CPageBlock> blocks);

/// Ends runs between lines of unlike size, and gives the lines of a run one scale.
void GroupLines(std::span<CLineScaleRecord> lines);

/// Multiplies by 2 to the power `exponent`, truncating.
constexpr int ScaleByPowerOfTwo(int value, int exponent) {
    return exponent >= 0 ? value * (1 << exponent) : value / (1 << -exponent);
}

}  // namespace Draveth
