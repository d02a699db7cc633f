#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The reading that a shared step settles for, where two rules take the same step towards opposite readings.
enum class Winner { First, Second };

/// Ends the rule with `winner` as the verdict.
inline void Settle(CDiffRun& run, Winner winner) {
    if (winner == Winner::First)
        run.FirstWins();
    else
        run.SecondWins();
}

}  // namespace Draveth::Rules
