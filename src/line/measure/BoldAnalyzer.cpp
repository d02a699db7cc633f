/*
 * Judges from the black runs of an image whether print is bold or, for a word interval, very thin.
 * The constructors fix the base row, the ink width and the limits. Run then measures density and
 * stroke width, decides on bold first and asks about thin only where bold fails. The image is held
 * by reference and must outlive the analyzer.
 */
#include "line/measure/BoldAnalyzer.h"

#include "image/measure/IntHistogram.h"
#include "image/rle/RleRowMeasures.h"
#include "line/QueuedInterval.h"
#include "line/RecognitionState.h"
#include "platform/corvix/Errors.h"

#include <algorithm>
#include <cstdint>

namespace Draveth {

constinit Cvx::CSetup<bool> UseSuperThin{"Draveth\\Control", "UseSuperThin", true};

namespace {

constexpr Cvx::rational LineBoldDensity{9, 16};
constexpr Cvx::rational FragmentBoldDensity{7, 10};

/// The runs of the lengths [from, to): how many they are and how long together.
struct CLengthSum {
    int64_t total = 0;
    int64_t count = 0;
};

CLengthSum SumLengths(const CIntHistogram& lengths, int from, int to) {
    CLengthSum sum;
    for (int length = from; length < to; ++length) {
        sum.total += int64_t{length} * lengths.Bin(length);
        sum.count += lengths.Bin(length);
    }
    return sum;
}

/// The commonest length within half of the mean.
int PeakLength(const CIntHistogram& lengths, int mean, int limit) {
    // Weights of 1, 2, 4, 2, 1 keep one stray length from passing for the peak; on a tie the
    // shorter length stays.
    const auto smoothed = [&](int k) {
        return lengths.Bin(k - 2) + 2 * lengths.Bin(k - 1) + 4 * lengths.Bin(k) + 2 * lengths.Bin(k + 1) +
               lengths.Bin(k + 2);
    };
    int peak = mean / 2;
    for (int length = peak + 1; length < std::min(3 * mean / 2, limit); ++length) {
        if (smoothed(length) > smoothed(peak))
            peak = length;
    }
    // The cap leaves room above the peak for the averaging window: with a limit of 20 the peak is
    // at most 16, and its radius of 4 ends just at 20.
    return std::min(peak, 4 * limit / 5);
}

}  // namespace

Cvx::rational MeanRunLength(const CIntHistogram& lengths, int from, int to) {
    const CLengthSum sum = SumLengths(lengths, from, to);
    if (sum.count == 0)
        return 0;
    // The width is kept exact: lengths too long together for a fraction of 32 bits are an error, not a near value.
    Cvx::CheckOrThrow(sum.total <= INT32_MAX, Cvx::ERR_RATIONAL_OVERFLOW);
    return {sum.total, sum.count};
}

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
            // A gap that crosses an end of the interval counts only with the part inside it.
            white += std::max(0, std::min<int>(gap.end, interval.right) - std::max<int>(gap.start, interval.left));
            ++gapCount;
        }
    }
    inkWidth = interval.Width() - white;
    CVX_ASSERT(inkWidth >= 0);

    // The limits loosen from the first case to the last: at a height of 42 strokes must be
    // narrower than 4.2, 6 or 7 pixels.
    if (state.IsSuperThinMinority())
        thinLimits = {2 * white > inkWidth || 10 * gapCount >= inkWidth, {3, 16}, 10};
    else if (!state.IsSuperThinMajority())
        thinLimits = {3 * white > 2 * inkWidth || 7 * gapCount >= inkWidth, {1, 4}, 7};
    else
        thinLimits = {2 * white > 3 * inkWidth || 6 * gapCount >= inkWidth, {5, 16}, 6};
    // In an interval with little ink a few gaps weigh too much, so only density and stroke width
    // can make it thin.
    if (inkWidth <= 4 * height)
        thinLimits->isMostlyWhite = false;
}

CStrokeWeight CBoldAnalyzer::Run() const {
    CStrokeWeight weight;
    weight.density = MeasureDensity();
    MeasureStrokeWidth(weight);
    // Thick strokes lower the limit of a fragment from 7/10 to 9/16: at a height of 40, a density
    // of 3/5 is bold if strokes are wider than 10 and the ink is at least 160 wide.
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
    // Ink narrower than half the height is divided by that half instead, so a lone thin stroke
    // doesn't come out as dense: at a height of 40, ink 10 wide counts as 20.
    return {RleRowsInkInColumns(image.Row(top), rows, 0, image.Width()), std::max(inkWidth, height / 2) * rows};
}

/// Longer runs lie along horizontal strokes and are left out.
void CBoldAnalyzer::MeasureStrokeWidth(CStrokeWeight& weight) const {
    const int limit = Cvx::RoundHalfUpDiv(2 * height, 3);
    CIntHistogram lengths(0, limit - 1);
    image.ForEachRun([&](int, CRun run) {
        // The test also keeps the index within the histogram, which ends at limit - 1.
        if (run.Length() < limit)
            ++lengths[run.Length()];
    });
    weight.valid = lengths.Sum(0, limit - 1) >= height;
    const CLengthSum all = SumLengths(lengths, 0, limit);
    const int mean = all.count > 0 ? static_cast<int>(Cvx::RoundDiv(all.total, all.count)) : 0;
    const int peak = PeakLength(lengths, mean, limit);
    const int radius = std::max(peak / 4, 2);
    // The upper end is excluded: a peak of 12 has a radius of 3 and averages the lengths 9 to 14.
    weight.strokeWidth = MeanRunLength(lengths, std::max(peak - radius, 0), std::min(peak + radius, limit));
}

}  // namespace Draveth
