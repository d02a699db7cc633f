/*
 * Adds up a pattern's weights under the black runs of an image, using running sums so that each
 * run costs one subtraction whatever its length.
 */
#include "classify/raster/RasterCompareCode.h"

namespace Draveth {

CRasterCompareCode::CRasterCompareCode(const CRLEImage& image, const CRasterGeometry& geometry, bool earlyStop)
    : earlyStop(earlyStop) {
    CVX_ASSERT(geometry.IsValid() && image.Height() >= geometry.rows && image.Width() <= geometry.width);
    const CRun* run = image.Rows();
    for (int row = 0; row < geometry.rows; row++, run++) {
        const int offset = row * geometry.SumsPerRow();
        for (; !run->IsRowEnd(); run++)
            runs[runCount++] = {static_cast<uint16_t>(offset + run->start), static_cast<uint16_t>(offset + run->end)};
        // Recorded after the row's runs, so the count includes them.
        if (earlyStop && geometry.HasCheckpoint(row))
            checkpoints[checkpointCount++] = {static_cast<uint16_t>(row), static_cast<uint16_t>(runCount)};
    }
}

int CRasterCompareCode::Compare(const CRasterPattern& pattern) const {
    const uint8_t* sums = pattern.sums.data();
    int sum = 0;
    size_t next = 0;
    // Sums of 10 at a run's start and 24 at its end add 14.
    const auto addRunsBefore = [&](size_t end) {
        for (; next < end; next++)
            sum += sums[runs[next].end] - sums[runs[next].start];
    };
    // A sum equal to the threshold also fails, and the value returned is then only the partial
    // sum.
    for (const CCheckpoint& checkpoint : std::span(checkpoints).first(checkpointCount)) {
        addRunsBefore(checkpoint.runsSoFar);
        if (sum <= pattern.thresholds[checkpoint.row])
            return sum;
    }
    addRunsBefore(runCount);
    return sum;
}

}  // namespace Draveth
