#include "classify/user/CacheCompareCode.h"

#include "platform/corvix/Settings.h"
#include "platform/corvix/Vectorised.h"

namespace Draveth {
namespace {

// Off, every sum walks the image's rows; the results are the same.
constinit const Cvx::CCachedSetup<bool> CacheUseCompiledCode{"Draveth\\Cache", "CacheUseCompiledCode", true};

int ToleranceFor(int length) {
    return std::max(length / 5, 4);
}

/// Run sums at eight neighbouring columns side by side, which the compiler turns into one vector sum. They are taken
/// in 16 bits, which gives each sum that fits in them exactly however far the partial sums wrap on the way.
CVX_VECTORISED void SumRunsAcrossColumns(std::span<const CRowRun> runs, const int16_t* corner, int stride,
                                         std::array<int, 8>& sums) {
    std::array<int16_t, 8> across{};
    for (const CRowRun& run : runs) {
        const int16_t* row = corner + run.row * ptrdiff_t{stride};
        for (size_t i = 0; i < across.size(); ++i)
            across[i] = static_cast<int16_t>(across[i] + row[run.end + i] - row[run.start + i]);
    }
    std::ranges::copy(across, sums.begin());
}

}  // namespace

CCacheCompareCode::CCacheCompareCode(const CMetricImage& metric)
    : image(metric.image),
      preparesRuns(CacheUseCompiledCode),
      size(CSampleSize::Of(metric)),
      scaled(size.Scaled()),
      widthTolerance(ToleranceFor(size.width)),
      heightTolerance(ToleranceFor(size.height)),
      widthFactor(size.WidthFactor()),
      heightFactor(size.HeightFactor()) {}

bool CCacheCompareCode::SizeMatches(const CCachePattern& pattern) const {
    const CPatternGeometry& geometry = pattern.Geometry();
    const CSampleSize& other = geometry.image;
    const int columns = std::min(widthTolerance, ToleranceFor(other.width));
    const int rows = std::min(heightTolerance, ToleranceFor(other.height));
    // In 64 bits, as the rough test: a stored base of -2147483648 less an image's would overflow an int.
    const auto isWithin = [](int own, int stored, int tolerance) {
        return std::abs(int64_t{own} - stored) <= tolerance;
    };
    return geometry.FullWidth() >= scaled.width && geometry.FullHeight() >= scaled.height &&
           isWithin(size.width, other.width, columns) && isWithin(size.height, other.height, rows) &&
           isWithin(size.base, other.base, rows);
}

int CCacheCompareCode::GeometryDistance(const CCachePattern& pattern) const {
    const CSampleSize& other = pattern.Geometry().image;
    const int across = (size.width - other.width) * std::max(widthFactor, pattern.WidthFactor()) / (1 << 16);
    const int down = (size.height - other.height) * std::max(heightFactor, pattern.HeightFactor()) / (2 << 16);
    return across * across + down * down;
}

CPlacement CCacheCompareCode::RasterDistance(const CCachePattern& pattern) {
    if (runCount < 0)
        PrepareRuns();
    const CBalanceRaster& raster = pattern.Raster();
    const int maxX = std::min(2 * pattern.MarginX(), raster.Width() - scaled.width);
    const int maxY = raster.Height() - scaled.height;
    int x = std::min(pattern.MarginX(), maxX), y = std::min(pattern.MarginY(), maxY);
    const auto sumAtRow = [&](int row) { return SumRuns(raster.Row(row) + x, raster.Stride()); };
    // The columns are tried on one row, so their sums are taken a window at a time: one pass over the runs costs
    // little more for eight columns than for one. The first sum fills a window too, for the row often stays.
    const bool usesWindows = preparesRuns && raster.HasShortSums();
    int windowRow = -1, windowStart = 0;
    CWindow window;
    const auto sumAtColumn = [&](int column) {
        if (!usesWindows)
            return SumRuns(raster.Row(y) + column, raster.Stride());
        if (windowRow != y || column < windowStart || column >= windowStart + WindowWidth) {
            windowRow = y;
            windowStart = std::max(column - WindowWidth / 2 + 1, 0);
            SumRunsAcross(raster.Row(y) + windowStart, raster.Stride(), window);
        }
        return window[column - windowStart];
    };

    int best = sumAtColumn(x);
    if (raster.Distance(best) < HopelessDistance || (scaled.IsSmall() && pattern.Geometry().scaled.IsSmall())) {
        if (!Climb(y, -1, 0, best, sumAtRow))
            Climb(y, 1, maxY, best, sumAtRow);
        if (!Climb(x, 1, maxX, best, sumAtColumn))
            Climb(x, -1, 0, best, sumAtColumn);
    }

    const int shift = y - pattern.MarginY();
    const int unscaledShift = size.height == scaled.height ? shift : shift * size.height / scaled.height;
    const int baseDifference = size.base - pattern.Geometry().image.base + unscaledShift;
    return {raster.Distance(best) + BaseLinePenalty(baseDifference, widthFactor, pattern), {x, shift}};
}

void CCacheCompareCode::PrepareRuns() {
    scaledImage = ScaleSample(image);
    CRowRun* next = runs;
    if (preparesRuns)
        scaledImage.ForEachRun([&](int y, CRun run) { *next++ = {static_cast<int16_t>(y), run.start, run.end}; });
    runCount = static_cast<int>(next - runs);
}

int CCacheCompareCode::SumRuns(const int16_t* corner, int stride) const {
    if (!preparesRuns)
        return SumImageRuns(corner, stride);
    int sum = 0;
    // Unrolled: the loop's own counting costs nearly as much as the two loads of a run, and no sum runs more often.
#pragma GCC unroll 4
    for (const CRowRun& run : std::span(runs, runCount)) {
        const int16_t* row = corner + run.row * ptrdiff_t{stride};
        sum += row[run.end] - row[run.start];
    }
    return sum;
}

void CCacheCompareCode::SumRunsAcross(const int16_t* corner, int stride, CWindow& sums) const {
    SumRunsAcrossColumns(std::span(runs, runCount), corner, stride, sums);
}

int CCacheCompareCode::SumImageRuns(const int16_t* corner, int stride) const {
    int sum = 0;
    scaledImage.ForEachRun([&](int y, CRun run) {
        const int16_t* row = corner + y * ptrdiff_t{stride};
        sum += row[run.end] - row[run.start];
    });
    return sum;
}

}  // namespace Draveth
