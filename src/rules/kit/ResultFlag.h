#pragma once

#include <cstdint>

// A rule that keeps a result flag lets each decision step pass through it: the flag stays set only while every step
// has said to go on, and the rule ends at the first step that clears it.

namespace Draveth::Rules {

/// Folds a step's answer into the flag, which starts set. True when the rule is to end now.
constexpr bool LatchFlag(bool stepAnswer, uint8_t& flag) {
    if (flag != 0 && stepAnswer) {
        flag = 1;
        return false;
    }
    flag = 0;
    return true;
}

}  // namespace Draveth::Rules
