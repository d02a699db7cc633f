#pragma once

#include "rules/kit/PairBlock.h"

// Orders of classifier measures that recur among the later rules of this folder.

namespace Draveth::Rules {}  // namespace Draveth::Rules
