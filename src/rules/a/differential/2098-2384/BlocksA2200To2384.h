#pragma once

#include "rules/kit/PairBlock.h"

// The orders of classifier measures that recur among these rules, some of them all that a rule says.

namespace Draveth::Rules {

/// The pair score, the omnifont and raster weights, the raster and omnifont distances.
inline constexpr CPairBlock ScoreWeightsRasterOmnifont = {OmnifontPairScore, OmnifontWeight, RasterWeight,
                                                          RasterDistance, OmnifontDistance};

}  // namespace Draveth::Rules
