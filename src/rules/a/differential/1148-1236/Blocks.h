#pragma once

#include "rules/kit/PairBlock.h"

// The orders of classifier measures that recur among these rules.

namespace Draveth::Rules {

/// The distances, the raster's first and the omnifont's last, and the pair score: all that slot 1180 says, and slot
/// 2343 and module B's slot 565 with it.
inline constexpr CPairBlock DistancesThenPairScore = {RasterDistance, ContourDistance, OmnifontDistance,
                                                      OmnifontPairScore};
/// With the first reading's own raster weight, before the first two distances.
inline constexpr CPairBlock OwnRasterWeightsThenDistances = {OmnifontPairScore, OmnifontWeight, FirstRasterWeight,
                                                             ContourWeight,     RasterDistance, OmnifontDistance};
/// The raster pair distance in place of the contour distance.
inline constexpr CPairBlock WeightsThenRasterComparison =
    Weights + CPairBlock{RasterDistance, RasterPairDistance, OmnifontDistance};

}  // namespace Draveth::Rules
