#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// For a mark at the right half's upper right, apart from the right half's lower right and the left half's leftmost
/// pixel: how far its left end lies below its right end and its right end right of its top, in its size with a pad
/// added, and how far its lower side sinks, in the mark's height or, if asked, in the side's own height and a pixel.
void PushUpperRightMark(CDiffRun& run, CFixedNumber sizePad, bool sagInOwnHeight);

}  // namespace Draveth::Rules
