#pragma once

#include "rules/kit/PairBlock.h"

namespace Draveth::Rules {

/// The pair score, then the distances.
inline constexpr CPairBlock ScoreThenDistances = OmnifontPairScore + Distances;

}  // namespace Draveth::Rules
