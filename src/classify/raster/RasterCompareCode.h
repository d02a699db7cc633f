#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "classify/raster/RasterPattern.h"

namespace Draveth {

/// A comparison image prepared once for any number of raster patterns: its runs as offsets into their sums.
class CRasterCompareCode {
public:
    struct CRunOffsets {
        uint16_t start;
        uint16_t end;
    };

    /// With `earlyStop`, a comparison ends at the first checkpoint that the pattern fails.
    CRasterCompareCode(const CRLEImage& image, const CRasterGeometry& geometry, bool earlyStop);

    /// The total weight of the pattern's pixels that are black in the image.
    int Compare(const CRasterPattern& pattern) const;

    bool StopsEarly() const { return earlyStop; }
    std::span<const CRunOffsets> Runs() const { return {runs.data(), runCount}; }

private:
    struct CCheckpoint {
        uint16_t row;
        uint16_t runsSoFar;
    };
    static constexpr int MaxSide = CRasterGeometry::MaxSide;

    std::array<CRunOffsets, MaxSide * MaxSide / 2> runs;
    std::array<CCheckpoint, MaxSide> checkpoints;
    size_t runCount = 0;
    size_t checkpointCount = 0;
    bool earlyStop;
};

}  // namespace Draveth
