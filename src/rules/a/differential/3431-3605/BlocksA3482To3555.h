#pragma once

#include "rules/kit/PairBlock.h"

namespace Draveth::Rules {

/// The pair score, then the distances.
inline constexpr CPairBlock ScoreThenDistances = OmnifontPairScore + Distances;
/// The distances, then the pair score.
inline constexpr CPairBlock DistancesThenScore = Distances + OmnifontPairScore;

}  // namespace Draveth::Rules
