#pragma once

#include "rules/kit/PairBlock.h"

// The orders of classifier measures that recur among these rules.

namespace Draveth::Rules {

/// The weights, then the omnifont distance and the raster one twice.
inline constexpr CPairBlock WeightsThenRasterTwice =
    Weights + CPairBlock{OmnifontDistance, RasterDistance, RasterDistance};

}  // namespace Draveth::Rules
