#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The classifier block of a rule that asks more of the classifiers for some font types: `block` for the font types
/// that `chosen` says, the pair score and the weight differences alone for the others. Its row counts the features of
/// each font type.
inline void PushPairByFont(CDiffRun& run, bool chosen, const CPairBlock& block) {
    run.PushPair(chosen ? block : Weights);
}

}  // namespace Draveth::Rules
