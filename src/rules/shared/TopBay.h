#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The bay from below in the top, between the upper corners of the halves: its opening and its depth, in pens.
void PushTopBayOpeningAndDepth(CDiffRun& run);

}  // namespace Draveth::Rules
