#include "line/measure/BoldAnalyzer.h"

#include "image/measure/IntHistogram.h"
#include "image/rle/RleRowMeasures.h"
#include "line/QueuedInterval.h"
#include "line/RecognitionState.h"

#include <algorithm>

namespace Draveth {

constinit Cvx::CSetup<bool> UseSuperThin{"Draveth\\Control", "UseSuperThin", true};

namespace {

constexpr Cvx::rational LineBoldDensity{9, 16};
constexpr Cvx::rational FragmentBoldDensity{7, 10};

/// Over the lengths [from, to); 0 when there are no such runs.
Cvx::rational MeanLength(const CIntHistogram& lengths, int from, int to) {
    int64_t sum = 0;
    int64_t count = 0;
    for (int length = from; length < to; ++length) {
        sum += int64_t{length} * lengths.Bin(length);
        count += lengths.Bin(length);
    }
    return count > 0 ? Cvx::rational(sum, count) : Cvx::rational(0);
}

/// The commonest length within half of the mean.
int PeakLength(const CIntHistogram& lengths, int mean, int limit) {
    const auto smoothed = [&](int k) {
        return lengths.Bin(k - 2) + 2 * lengths.Bin(k - 1) + 4 * lengths.Bin(k) + 2 * lengths.Bin(k + 1) +
               lengths.Bin(k + 2);
    };
    int peak = mean / 2;
    for (int length = peak + 1; length < std::min(3 * mean / 2, limit); ++length) {
        if (smoothed(length) > smoothed(peak))
            peak = length;
    }
    return std::min(peak, 4 * limit / 5);
}

}  // namespace

CBoldAnalyzer::CBoldAnalyzer(const CLine& line)
    : image(line.Image()),
      height(line.Height()),
      baseRow(line.Description().baseLine),
      boldLimit(LineBoldDensity),
      inkWidth(line.InkWidth()) {}

CBoldAnalyzer::CBoldAnalyzer(const CQueuedInterval& place, int baseRow, const CRecognitionState& state)
    : image(place.image),
      height(place.line->Height()),
      baseRow(baseRow - place.offset.y),
      boldLimit(FragmentBoldDensity) {
    const CWordInterval& interval = place.Interval();
    int white = 0;
    int gapCount = 0;
    for (const CGap& gap : place.line->Gaps()) {
        if (gap.end > interval.left && gap.start < interval.right) {
            white += std::max(0, std::min<int>(gap.end, interval.right) - std::max<int>(gap.start, interval.left));
            ++gapCount;
        }
    }
    inkWidth = interval.Width() - white;
    CVX_ASSERT(inkWidth >= 0);

    if (state.IsSuperThinMinority())
        thinLimits = {2 * white > inkWidth || 10 * gapCount >= inkWidth, {3, 16}, 10};
    else if (!state.IsSuperThinMajority())
        thinLimits = {3 * white > 2 * inkWidth || 7 * gapCount >= inkWidth, {1, 4}, 7};
    else
        thinLimits = {2 * white > 3 * inkWidth || 6 * gapCount >= inkWidth, {5, 16}, 6};
    if (inkWidth <= 4 * height)
        thinLimits->isMostlyWhite = false;
}

CStrokeWeight CBoldAnalyzer::Run() const {
    CStrokeWeight weight;
    weight.density = MeasureDensity();
    MeasureStrokeWidth(weight);
    weight.bold = weight.density >= boldLimit || (weight.strokeWidth > Cvx::rational(height, 4) &&
                                                  weight.density >= LineBoldDensity && inkWidth >= 4 * height);
    if (thinLimits && !weight.bold) {
        const bool looksThin = thinLimits->isMostlyWhite || weight.density <= thinLimits->density ||
                               weight.strokeWidth * thinLimits->strokesPerHeight < height;
        weight.superThin = looksThin && UseSuperThin.Get();
    }
    return weight;
}

Cvx::rational CBoldAnalyzer::MeasureDensity() const {
    const int top = std::max(baseRow - height / 2, 0);
    const int rows = std::min(height / 2, image.Height() - top);
    if (rows <= 0 || inkWidth < 1)
        return 0;
    return {RleRowsInkInColumns(image.Row(top), rows, 0, image.Width()), std::max(inkWidth, height / 2) * rows};
}

/// Longer runs lie along horizontal strokes and are left out.
void CBoldAnalyzer::MeasureStrokeWidth(CStrokeWeight& weight) const {
    const int limit = Cvx::RoundHalfUpDiv(2 * height, 3);
    CIntHistogram lengths(0, limit - 1);
    image.ForEachRun([&](int, CRun run) {
        if (run.Length() < limit)
            ++lengths[run.Length()];
    });
    weight.valid = lengths.Sum(0, limit - 1) >= height;
    const int peak = PeakLength(lengths, MeanLength(lengths, 0, limit).Round(), limit);
    const int radius = std::max(peak / 4, 2);
    weight.strokeWidth = MeanLength(lengths, std::max(peak - radius, 0), std::min(peak + radius, limit));
}

}  // namespace Draveth
