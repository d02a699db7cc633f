#pragma once

#include "rules/kit/PairBlock.h"

// Blocks of pair measures that several rules of this folder push.

namespace Draveth::Rules {

/// The pair score, then each reading's omnifont weight and each reading's contour weight.
inline constexpr CPairBlock ScoreThenEachOmnifontAndContourWeight = {
    OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, FirstContourWeight, SecondContourWeight};

}  // namespace Draveth::Rules
