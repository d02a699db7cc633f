#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How far the corner of the upper right quarter lies below and right of the top of the right part, in pen widths;
/// undefined where either has no ink.
void PushUpperRightCorner(CDiffRun& run);

}  // namespace Draveth::Rules
