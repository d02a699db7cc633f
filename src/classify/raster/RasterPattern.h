#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "classify/patterns/PatternId.h"
#include "shape/StructuralImage.h"

namespace Draveth {

/// The size of the comparison images and patterns of a raster set. The default is that of version-6 files.
struct CRasterGeometry {
    static constexpr int MaxSide = 32;

    int rows = 14;
    int width = 14;
    uint32_t options = 0;             ///< ScalingOption bits
    uint32_t checkpointMask = 0xAA8;  ///< the rows after which a hopeless comparison stops

    /// Scaling about the ink's centre puts the centre in the middle of each side, so that it needs a side of at least
    /// two: a set of 1 by 14 patterns scaled so would map the columns left of the centre onto none.
    bool IsValid() const {
        const int least = ScalesAboutCentre() ? 2 : 1;
        return rows >= least && rows <= MaxSide && width >= least && width <= MaxSide;
    }
    bool ScalesAboutCentre() const {
        const auto scaling = Cvx::CFlags<ScalingOption>::FromBits(options);
        return scaling.Has(ScalingOption::KeepCentre) && !scaling.Has(ScalingOption::KeepThickness);
    }
    bool HasCheckpoint(int row) const { return (checkpointMask >> row & 1) != 0; }
    int SumsPerRow() const { return width + 1; }
    /// What MakeStructuralImage needs to make a comparison image. Its result is transposed, hence the order.
    CNormalisationParams Normalisation() const;

    bool operator==(const CRasterGeometry&) const = default;
};

/// Patterns this far away or further are dropped.
inline constexpr int MaxRasterDistance = 400;

/// A grid of pixel weights, positive where a character has ink. Each row is kept as running sums, so the
/// weight of a black run is the difference of two bytes.
struct CRasterPattern {
    CPatternId id;
    int32_t scale = 0;                                           ///< 1000 * 2^20 over the sum of the absolute weights
    int16_t base = 0;                                            ///< minus the sum of the weights
    uint8_t quality = 0;                                         ///< becomes the percentage of the pattern's readings
    std::vector<uint8_t> sums;                                   ///< rows of width + 1 running sums
    std::array<int16_t, CRasterGeometry::MaxSide> thresholds{};  ///< by row; only checkpoint rows count

    /// The pattern of rows x width pixel weights. The running sums of each row have to span at most 255.
    static CRasterPattern FromWeights(CPatternId id, uint8_t quality, std::span<const int> weights,
                                      const CRasterGeometry& geometry);
    /// Derives scale, base and thresholds from the sums. False when they do not fit their fields.
    bool DeriveConstants(const CRasterGeometry& geometry);

    /// The distance of an image whose black pixels weigh `sum`: 0 for a perfect match, 2000 for the negative.
    int Distance(int sum) const;
    /// Whether no sum between these two wraps the distance, which then grows as the sum falls.
    bool IsDistanceLinear(int lowestSum, int highestSum) const;
    /// The least sum whose distance is below MaxRasterDistance. The scale must be positive.
    int LeastNearSum() const;

    bool operator==(const CRasterPattern&) const = default;
};

}  // namespace Draveth
