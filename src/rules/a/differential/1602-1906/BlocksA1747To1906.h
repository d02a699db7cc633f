#pragma once

#include "rules/kit/PairBlock.h"

// Orders of classifier measures that recur among the later rules of this folder.

namespace Draveth::Rules {

/// The pair score, the raster and contour distances, then the weights, the pair score again among them.
inline constexpr CPairBlock ScoreTwoDistancesThenWeights =
    CPairBlock{OmnifontPairScore, RasterDistance, ContourDistance} + Weights;

}  // namespace Draveth::Rules
