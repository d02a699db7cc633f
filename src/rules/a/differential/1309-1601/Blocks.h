#pragma once

#include "rules/kit/PairBlock.h"

// The orders of classifier measures that recur among these rules.

namespace Draveth::Rules {

/// The omnifont and raster distances, then the weights.
inline constexpr CPairBlock TwoDistancesThenWeights = CPairBlock{OmnifontDistance, RasterDistance} + Weights;

}  // namespace Draveth::Rules
