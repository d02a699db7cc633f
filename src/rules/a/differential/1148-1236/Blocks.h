#pragma once

#include "rules/kit/PairBlock.h"

// The orders of classifier measures that recur among these rules.

namespace Draveth::Rules {

/// The distances with the raster's first.
inline constexpr CPairBlock RasterFirstDistances = {RasterDistance, OmnifontDistance, ContourDistance};
inline constexpr CPairBlock RasterFirstThenWeights = RasterFirstDistances + Weights;
inline constexpr CPairBlock WeightsThenRasterFirst = Weights + RasterFirstDistances;

/// With the first reading's own raster weight, before the first two distances.
inline constexpr CPairBlock OwnRasterWeightsThenDistances = {OmnifontPairScore, OmnifontWeight, FirstRasterWeight,
                                                             ContourWeight,     RasterDistance, OmnifontDistance};
/// The raster pair distance in place of the contour distance.
inline constexpr CPairBlock WeightsThenRasterComparison =
    Weights + CPairBlock{RasterDistance, RasterPairDistance, OmnifontDistance};
/// The omnifont distance twice.
inline constexpr CPairBlock WeightsThenOmnifontTwice =
    Weights + CPairBlock{OmnifontDistance, OmnifontDistance, ContourDistance};

}  // namespace Draveth::Rules
