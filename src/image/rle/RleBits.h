#pragma once

#include "image/rle/RleRows.h"

// Conversion between run-length rows and one-bit rasters: top row first, most significant bit first. The engine makes
// no bitmaps of a windowing system: the training dialogs draw the runs themselves through their own toolkit.

namespace Draveth {

enum class BitPolarity { BlackIsZero, BlackIsOne };

/// Bytes of one raster row, padded to a multiple of `alignment` bytes.
constexpr int BitRowStride(int width, int alignment) {
    return (width + 8 * alignment - 1) / (8 * alignment) * alignment;
}

/// Returns the position after the last row read.
const CRun* RleRowsToBytes(const CRun* rows, uint8_t* raster, int width, BitPolarity polarity, int alignment,
                           int count);
/// Writes at most MaxRowWords(width) words a row; returns the position after the last.
CRun* RleRowsFromBits(const uint8_t* raster, int width, CRun* rows, BitPolarity polarity, int alignment, int count);

}  // namespace Draveth
