#pragma once

#include "rules/kit/PairBlock.h"

// Orders of classifier measures that rules of several files push.

namespace Draveth::Rules {

/// The pair score, the omnifont and raster weights, then the omnifont and raster distances.
inline constexpr CPairBlock ScoreTwoWeightsTwoDistances = {OmnifontPairScore, OmnifontWeight, RasterWeight,
                                                           OmnifontDistance, RasterDistance};

}  // namespace Draveth::Rules
