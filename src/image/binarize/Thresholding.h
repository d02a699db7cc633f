#pragma once

#include "image/raster/GrayImage.h"
#include "image/rle/RleImage.h"

// From grey to black by a threshold for every column: pixel (x, y) is ink when it is at least map[x] + offset.

namespace Draveth {

CRLEImage BuildByThreshold(const CGrayImage& band, std::span<const uint8_t> map, int offset);
/// Tests only the pixels that are black in `outer`; the rest is white.
CRLEImage BuildInside(const CGrayImage& band, const CRLEImage& outer, std::span<const uint8_t> map, int offset);
/// As BuildInside, but what is black in both `inner` and `outer` is ink without a test.
CRLEImage BuildBetween(const CGrayImage& band, const CRLEImage& inner, const CRLEImage& outer,
                       std::span<const uint8_t> map, int offset);

}  // namespace Draveth
