/*
 * Runs the same 3 x 3 filter twice over a band. Each pass writes a fresh image, so that every
 * pixel is judged by neighbours which that pass has not changed yet. A pixel can only get lighter.
 */
#include "image/binarize/RingFilter.h"

#include <algorithm>
#include <array>

namespace Draveth {

namespace {

constexpr int RingSize = 8;

template <int ArcLength>
void FilterRow(const uint8_t* above, const uint8_t* row, const uint8_t* below, uint8_t* __restrict result, int width) {
    result[0] = row[0];
    result[width - 1] = row[width - 1];
    for (int x = 1; x < width - 1; ++x) {
        const std::array<uint8_t, RingSize> ring{above[x - 1], above[x], above[x + 1], row[x + 1],
                                                 below[x + 1], below[x], below[x - 1], row[x - 1]};
        uint8_t darkestArc = 0;
#pragma GCC unroll RingSize
        // In a hairline one pixel wide just two opposite neighbours are dark, so every arc of five
        // holds a light one and the line fades. At the straight edge of a broad stroke five
        // neighbours in a row are dark, and the pixel keeps its grey.
        for (int start = 0; start < RingSize; ++start) {
            uint8_t arc = ring[start];
#pragma GCC unroll RingSize
            for (int i = 1; i < ArcLength; ++i)
                arc = std::min(arc, ring[(start + i) % RingSize]);
            darkestArc = std::max(darkestArc, arc);
        }
        result[x] = std::min(row[x], darkestArc);
    }
}

template <int ArcLength>
CGrayImage Filter(const CGrayImage& band) {
    CGrayImage result(band.Width(), band.Height(), band.Resolution());
    const int lastRow = band.Height() - 1;
    // The outermost rows stand in for their own missing neighbours.
    for (int y = 0; y <= lastRow; ++y)
        FilterRow<ArcLength>(band.Row(std::max(y - 1, 0)), band.Row(y), band.Row(std::min(y + 1, lastRow)),
                             result.MutableRow(y), band.Width());
    return result;
}

}  // namespace

CGrayImage ApplyRingFilters(const CGrayImage& band) {
    return band.Width() < 3 || band.Height() < 2 ? band : Filter<4>(Filter<5>(band));
}

}  // namespace Draveth
