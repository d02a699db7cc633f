#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// A small piece of its own in the upper right settles for the second reading, and then it returns true. Otherwise the
/// deepest bay from the left under the upper right corner, in widths, and how far the top reaches right of the upper
/// right, in pens.
bool PushCornerBayAndTopReachOrSettle(CDiffRun& run);

}  // namespace Draveth::Rules
