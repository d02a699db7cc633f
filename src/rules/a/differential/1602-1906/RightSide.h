#pragma once

#include "rules/kit/DiffRun.h"

// Measures of the right side that several rules of this folder push alike.

namespace Draveth::Rules {

/// How far the right half's lower left corner lies below the lower half's far right, in a height, and how far left
/// of it, in a width.
void PushLowerRightSlant(CDiffRun& run, CFixedNumber height, CFixedNumber width);

/// How far in from the right the upper half of the right side, from the top right to the lower right, reaches left,
/// in widths; undefined without that side.
void PushUpperRightReach(CDiffRun& run);

}  // namespace Draveth::Rules
