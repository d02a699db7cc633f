#include "classify/raster/RasterPattern.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace Draveth {

namespace {

constexpr int ScaleBits = 20;
/// The distance of a blank image from a pattern whose weights sum to zero, in units of the scale.
constexpr int64_t NeutralDistance = int64_t{1000} << ScaleBits;

}  // namespace

CNormalisationParams CRasterGeometry::Normalisation() const {
    return {rows, width, Cvx::CFlags<ScalingOption>::FromBits(options)};
}

CRasterPattern CRasterPattern::FromWeights(CPatternId id, uint8_t quality, std::span<const int> weights,
                                           const CRasterGeometry& geometry) {
    CVX_ASSERT(geometry.IsValid() && std::ssize(weights) == geometry.rows * geometry.width);
    CRasterPattern pattern{.id = id, .quality = quality};
    std::vector<int> rowSums(geometry.SumsPerRow());
    for (int row = 0; row < geometry.rows; row++) {
        const std::span<const int> rowWeights = weights.subspan(row * geometry.width, geometry.width);
        std::partial_sum(rowWeights.begin(), rowWeights.end(), rowSums.begin() + 1);
        const auto [least, most] = std::ranges::minmax(rowSums);
        CVX_ASSERT(most - least <= UINT8_MAX);
        for (const int sum : rowSums)
            pattern.sums.push_back(static_cast<uint8_t>(sum - least));
    }
    const bool fits = pattern.DeriveConstants(geometry);
    CVX_ASSERT(fits);
    return pattern;
}

bool CRasterPattern::DeriveConstants(const CRasterGeometry& geometry) {
    int absoluteSum = 0, signedSum = 0;
    std::array<int, CRasterGeometry::MaxSide> doubledInkWeight{};  // of the positive pixels down to each row
    for (int row = 0; row < geometry.rows; row++) {
        const uint8_t* rowSums = &sums[row * geometry.SumsPerRow()];
        for (int column = 0; column < geometry.width; column++)
            absoluteSum += std::abs(rowSums[column + 1] - rowSums[column]);
        signedSum += rowSums[geometry.width] - rowSums[0];
        doubledInkWeight[row] = absoluteSum + signedSum;
    }
    scale = absoluteSum == 0 ? 0 : static_cast<int32_t>(NeutralDistance / absoluteSum);
    base = static_cast<int16_t>(-signedSum);

    // A sum at or below the threshold stays out of reach even if it gains all the ink weight of the rows to come.
    thresholds = {};
    for (int row = 0; row < geometry.rows; row++) {
        if (!geometry.HasCheckpoint(row))
            continue;
        const int threshold = (1000 * doubledInkWeight[row] - MaxRasterDistance * absoluteSum) / 1000 / 2;
        if (!std::in_range<int16_t>(threshold))
            return false;
        thresholds[row] = static_cast<int16_t>(threshold);
    }
    return true;
}

int CRasterPattern::Distance(int sum) const {
    // In 32 bits, wrapping as the stored constants were made for; a shift of 20 leaves the result within 16 bits.
    const auto wrapped =
        static_cast<int32_t>(static_cast<uint32_t>(NeutralDistance - int64_t{scale} * (base + 2 * sum)));
    const int distance = wrapped >> ScaleBits;
    // A record whose constants match its rows never comes out below 0: its scale is rounded down, so that even a
    // perfect match gives 0. One whose constants disagree with its sums can: the scale 1048576000 with base 0 at the
    // sum 1025 gives -1000. A reading's distance may not be negative (`IsValidRecVariant`, asserted when the reading
    // is written out as text), so such a distance counts as the farthest.
    return distance < 0 ? INT16_MAX : distance;
}

bool CRasterPattern::IsDistanceLinear(int lowestSum, int highestSum) const {
    const auto fits = [&](int sum) {
        return std::in_range<int32_t>(NeutralDistance - int64_t{scale} * (base + 2 * sum));
    };
    return fits(lowestSum) && fits(highestSum);
}

int CRasterPattern::LeastNearSum() const {
    CVX_ASSERT(scale > 0);
    const int64_t leastMatch = (NeutralDistance - (int64_t{MaxRasterDistance} << ScaleBits)) / scale + 1;
    return static_cast<int>(Cvx::CeilDiv(leastMatch - base, 2));
}

}  // namespace Draveth
