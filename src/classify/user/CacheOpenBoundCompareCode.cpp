#include "classify/user/CacheOpenBoundCompareCode.h"

#include <climits>

#include "platform/corvix/Settings.h"

namespace Draveth {
namespace {

// Off, every sum is taken run by run; the results are the same.
constinit const Cvx::CCachedSetup<bool> CacheUseOpenBoundCompiledCode{"Draveth\\Cache", "CacheUseOpenBoundCompiledCode",
                                                                      true};

/// In an image no wider than this, the bound goes no further either.
constexpr int NarrowImageWidth = 127;

}  // namespace

CCacheOpenBoundCompareCode::CCacheOpenBoundCompareCode(const CMetricImage& image)
    : size(CSampleSize::Of(image)),
      widthFactor(size.WidthFactor()),
      boundLimit(size.width <= NarrowImageWidth ? NarrowImageWidth : INT_MAX),
      correlates(CacheUseOpenBoundCompiledCode),
      pixels(correlates ? CCellStrips(std::min(size.width, CSampleSize::MaxWidth), size.height) : CCellStrips()) {
    const CRun* run = image.image.Rows();
    for (int16_t y = 0; y < size.height; ++y, ++run) {
        rowStarts.push_back(runs.size());
        for (; !run->IsRowEnd(); ++run)
            runs.push_back({y, run->start, run->end});
    }
    rowStarts.push_back(runs.size());
    if (!correlates)
        return;
    for (const CRowRun& black : runs)
        for (int x = black.start; x < std::min<int>(black.end, CSampleSize::MaxWidth); ++x)
            pixels.At(x, black.row) = 1;
}

CPlacement CCacheOpenBoundCompareCode::Distance(const CCachePattern& pattern) const {
    const CBalanceRaster& raster = pattern.Raster();
    const CSampleSize& patternSize = pattern.Geometry().scaled;
    CTrial trial = FindStart(pattern);
    if (raster.Distance(trial.sum) < HopelessDistance || (size.IsSmall() && patternSize.IsSmall()))
        Refine(pattern, trial);
    const int penalty = BaseLinePenalty(int64_t{size.base} - patternSize.base + trial.shift, widthFactor, pattern);
    // A shift beyond an int comes only from a stored base as far off; a reading keeps 16 bits of it in any case.
    return {raster.Distance(trial.sum) + penalty,
            {patternSize.width + pattern.MarginX() - trial.bound, static_cast<int>(trial.shift)}};
}

// Lines up the base lines, or else the tops, or else the bottoms. These are often the same place, which is summed once.
CCacheOpenBoundCompareCode::CTrial CCacheOpenBoundCompareCode::FindStart(const CCachePattern& pattern) const {
    const auto tryShift = [&](int64_t shift) {
        return CTrial{shift, pattern.RasterWidth(), SumAtShift(pattern, shift)};
    };
    const auto isPromising = [&](const CTrial& trial) {
        return pattern.Raster().Distance(trial.sum) < HopelessDistance;
    };
    const CTrial byBase = tryShift(int64_t{pattern.Geometry().scaled.base} - size.base);
    if (isPromising(byBase))
        return byBase;
    const CTrial byTop = byBase.shift == 0 ? byBase : tryShift(0);
    if (isPromising(byTop))
        return byTop;
    const int64_t bottomShift = pattern.RasterHeight() - size.height;
    return bottomShift == byBase.shift ? byBase : bottomShift == 0 ? byTop : tryShift(bottomShift);
}

void CCacheOpenBoundCompareCode::Refine(const CCachePattern& pattern, CTrial& trial) const {
    const auto sumAtShift = [&](int64_t shift) { return SumAtShift(pattern, shift); };
    const auto sumAtBound = [&](int bound) { return SumClipped(pattern, trial.shift, bound); };
    // The shift goes as far as the sums grow, which ends at most a row beyond the last where image and pattern meet.
    if (!Climb(trial.shift, -1, INT64_MIN, trial.sum, sumAtShift))
        Climb(trial.shift, 1, INT64_MAX, trial.sum, sumAtShift);
    if (!Climb(trial.bound, -1, 0, trial.sum, sumAtBound))
        Climb(trial.bound, 1, std::min(boundLimit, pattern.RasterWidth() + pattern.MarginX()), trial.sum, sumAtBound);
}

int64_t CCacheOpenBoundCompareCode::SumAtShift(const CCachePattern& pattern, int64_t shift) const {
    return correlates ? pattern.InnerSteps().Correlate(pixels, shift)
                      : SumClipped(pattern, shift, pattern.RasterWidth());
}

int64_t CCacheOpenBoundCompareCode::SumClipped(const CCachePattern& pattern, int64_t shift, int bound) const {
    const int64_t firstRow = std::max<int64_t>(0, -shift);
    const int64_t endRow = std::min<int64_t>(size.height, pattern.RasterHeight() - shift);
    if (firstRow >= endRow)
        return 0;
    // Some row of the image meets one of the pattern, so the shift lies within their heights.
    const auto rowShift = static_cast<int>(shift);
    const CBalanceRaster& raster = pattern.Raster();
    const int16_t* const entries = raster.Entries().data();
    const ptrdiff_t stride = raster.Stride();
    const ptrdiff_t corner =
        (ptrdiff_t{pattern.MarginY()} + rowShift) * stride + pattern.MarginX() + pattern.RasterWidth() - bound;
    // The runs of a row stand left to right, so those that start beyond the bound, which add nothing, end the row.
    int64_t sum = 0;
    for (auto y = static_cast<int>(firstRow); y < endRow; ++y) {
        const int16_t* const row = entries + (corner + y * stride);
        for (const CRowRun& run : std::span(runs.data() + rowStarts[y], runs.data() + rowStarts[y + 1])) {
            if (run.start >= bound)
                break;
            sum += row[std::min<int>(run.end, bound)] - row[run.start];
        }
    }
    return sum;
}

}  // namespace Draveth
