#pragma once

#include "rules/kit/PairBlock.h"

// The orders of classifier measures that recur among these rules.

namespace Draveth::Rules {

/// The pair score, the omnifont and contour distances, then the weights with the first reading's own raster weight.
inline constexpr CPairBlock ScoreDistancesOwnRaster =
    CPairBlock{OmnifontPairScore, OmnifontDistance, ContourDistance, OmnifontWeight, FirstRasterWeight, ContourWeight};
/// The omnifont and raster distances, then the weights.
inline constexpr CPairBlock TwoDistancesThenWeights = CPairBlock{OmnifontDistance, RasterDistance} + Weights;

}  // namespace Draveth::Rules
