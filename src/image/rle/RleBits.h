#pragma once

#include "image/rle/RleRows.h"

#include <cstdint>
#include <vector>

// Conversion between run-length rows and one-bit rasters: top row first, most significant bit first.

namespace Draveth {

enum class BitPolarity { BlackIsZero, BlackIsOne };

/// A one-bit picture in the form that a window system's monochrome bitmaps take: black pixels are 0 bits and white
/// ones 1 bits, and every row is padded to a whole number of 16-bit words.
struct CMonoBitmap {
    static constexpr int Alignment = 2;

    int width = 0;
    int height = 0;
    /// Bytes of one row.
    int stride = 0;
    std::vector<uint8_t> bits;
};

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
