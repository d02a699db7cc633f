#pragma once

#include <array>
#include <cstdlib>

#include "classify/user/Placement.h"

namespace Draveth {

/// One character's image, prepared for comparison with many user patterns. The image must outlive it.
///
/// No machine code is generated and no buffer is shared: each comparator keeps its runs in itself, so one may be built
/// while another lives, and there is no buffer in use to be checked.
class CCacheCompareCode {
public:
    explicit CCacheCompareCode(const CMetricImage& image);

    /// A quick test without branches, passed by every first sample of a pattern that `SizeMatches`. In 64 bits: a
    /// stored base of -2147483648 less an image's of 20 would overflow an int.
    bool IsRoughlyOfSize(const CSampleSize& other) const {
        const auto isWithin = [](int64_t difference, int tolerance) {
            return static_cast<uint64_t>(difference + tolerance) <= static_cast<uint64_t>(2 * tolerance);
        };
        const bool width = isWithin(int64_t{other.width} - size.width, widthTolerance);
        const bool height = isWithin(int64_t{other.height} - size.height, heightTolerance);
        const bool base = isWithin(int64_t{other.base} - size.base, heightTolerance);
        return width & height & base;
    }
    /// Whether the image fits on the pattern's raster and is within a fifth of its size and base line.
    bool SizeMatches(const CCachePattern& pattern) const;
    /// A twentieth of the width costs 1, and so does a tenth of the height; the cost grows with the square. The sizes
    /// must match, which keeps the differences to a fifth of the image's and the products within an int.
    int GeometryDistance(const CCachePattern& pattern) const;
    /// Compares the ink at the best place nearby. The sizes must match.
    CPlacement RasterDistance(const CCachePattern& pattern);

private:
    static constexpr int MaxRuns = CSampleSize::MaxHeight * CSampleSize::MaxWidth / 2;
    /// The sums at so many neighbouring columns are taken in one pass.
    static constexpr int WindowWidth = 8;
    static_assert(WindowWidth <= CBalanceRaster::ReadPadding + 1);
    using CWindow = std::array<int, WindowWidth>;

    const CRLEImage& image;
    /// Whether the runs are laid out once in `runs`, or the scaled image is walked for every sum. Both give the same.
    const bool preparesRuns;
    const CSampleSize size;
    const CSampleSize scaled;
    const int widthTolerance;
    const int heightTolerance;
    const int widthFactor;
    const int heightFactor;
    /// Negative until a pattern is near enough in size to need the runs; for most pieces none is.
    int runCount = -1;
    CRowRun runs[MaxRuns];
    CRLEImage scaledImage;

    void PrepareRuns();
    int SumRuns(const int16_t* corner, int stride) const;
    /// Entry i is the sum with the image's corner i columns right of `corner`. The last columns may lie beyond the
    /// row, where their sums mean nothing, but no further than the raster's padding.
    void SumRunsAcross(const int16_t* corner, int stride, CWindow& sums) const;
    int SumImageRuns(const int16_t* corner, int stride) const;
};

}  // namespace Draveth
