#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Pushes whether the right half and the lower half are each in one piece, and the deepest bay from the right in the
/// top half, in pens.
void PushHalvesJoinedAndUpperRightBay(CDiffRun& run);

}  // namespace Draveth::Rules
