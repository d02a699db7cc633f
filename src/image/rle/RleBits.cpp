/*
 * Converts run-length rows to one-bit raster rows and back. Towards bytes, a row is filled with
 * white and the bits of its runs are then inverted; from bytes, pixels are taken up to 64 at a
 * time and a run starts or ends wherever the colour changes.
 */
#include "image/rle/RleBits.h"

#include <algorithm>
#include <bit>

namespace Draveth {

namespace {

constexpr int ChunkBits = 64;
constexpr uint64_t TopBit = uint64_t{1} << (ChunkBits - 1);

/// Turns the bits of a run from the background's value to the other.
void InvertBits(uint8_t* row, CRun run, uint8_t background) {
    // The run must not be empty, as its last pixel is end - 1. For the run 3 to 6, head is 0x1F
    // and tail 0xFC, so the byte is inverted by 0x1C: pixels 3, 4 and 5.
    const int first = run.start / 8;
    const int last = (run.end - 1) / 8;
    const auto head = static_cast<uint8_t>(0xFF >> (run.start % 8));
    const auto tail = static_cast<uint8_t>(0xFF << (7 - (run.end - 1) % 8));
    if (first == last) {
        row[first] ^= head & tail;
        return;
    }
    row[first] ^= head;
    std::fill(row + first + 1, row + last, static_cast<uint8_t>(~background));
    row[last] ^= tail;
}

/// Up to 64 pixels, the first in the top bit, with 1 for black and white after the last.
uint64_t LoadChunk(const uint8_t* bytes, int pixelCount, BitPolarity polarity) {
    uint64_t bits = 0;
    for (int i = 0; i * 8 < pixelCount; ++i)
        bits |= uint64_t{bytes[i]} << (ChunkBits - 8 - i * 8);
    if (polarity == BitPolarity::BlackIsZero)
        bits = ~bits;
    // Masking comes after the inversion, so that padding is white in either polarity. A pixelCount
    // of 0 would shift by 64, which is undefined.
    return bits & (~uint64_t{0} << (ChunkBits - pixelCount));
}

CRun* RowFromBits(const uint8_t* bytes, int width, BitPolarity polarity, CRun* out) {
    bool black = false;
    int start = 0;
    for (int x = 0; x < width; x += ChunkBits) {
        const uint64_t bits = LoadChunk(bytes + x / 8, std::min(width - x, ChunkBits), polarity);
        // A 1 marks a pixel unlike its left neighbour, which for the first pixel is the previous
        // chunk's last: 0110 gives 0101, the run 1 to 3.
        for (uint64_t changes = bits ^ (bits >> 1 | (black ? TopBit : 0)); changes != 0; black = !black) {
            const int offset = std::countl_zero(changes);
            changes ^= TopBit >> offset;
            if (black)
                *out++ = CRun(start, x + offset);
            start = x + offset;
        }
    }
    // Only a full last chunk can leave a run open; in a shorter one the white after the last pixel
    // ends it at width.
    if (black)
        *out++ = CRun(start, width);
    *out++ = RowEnd;
    return out;
}

}  // namespace

const CRun* RleRowsToBytes(const CRun* rows, uint8_t* raster, int width, BitPolarity polarity, int alignment,
                           int count) {
    const int stride = BitRowStride(width, alignment);
    const uint8_t background = polarity == BitPolarity::BlackIsOne ? 0x00 : 0xFF;
    for (; count > 0; --count, ++rows, raster += stride) {
        std::fill_n(raster, stride, background);
        for (; !rows->IsRowEnd(); ++rows)
            InvertBits(raster, *rows, background);
    }
    return rows;
}

CRun* RleRowsFromBits(const uint8_t* raster, int width, CRun* rows, BitPolarity polarity, int alignment, int count) {
    for (; count > 0; --count, raster += BitRowStride(width, alignment))
        rows = RowFromBits(raster, width, polarity, rows);
    return rows;
}

}  // namespace Draveth
