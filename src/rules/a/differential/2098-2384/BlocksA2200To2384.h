#pragma once

#include "rules/kit/PairBlock.h"

// The orders of classifier measures that recur among these rules, some of them all that a rule says.

namespace Draveth::Rules {}  // namespace Draveth::Rules
