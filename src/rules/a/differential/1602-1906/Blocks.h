#pragma once

#include "rules/kit/PairBlock.h"

// The orders of classifier measures that recur among these rules.

namespace Draveth::Rules {

/// The weights, then the omnifont distance and the raster one twice.
inline constexpr CPairBlock WeightsThenRasterTwice =
    Weights + CPairBlock{OmnifontDistance, RasterDistance, RasterDistance};
/// The omnifont and raster distances, then the pair score and the omnifont and raster weights.
inline constexpr CPairBlock TwoDistancesThenTwoWeights = {OmnifontDistance, RasterDistance, OmnifontPairScore,
                                                          OmnifontWeight, RasterWeight};

}  // namespace Draveth::Rules
