#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How far the left half's upper left lies right of and above the top half's left end, and the left half's lower left
/// right of and below the bottom half's left end, in widths less one pixel.
void PushLeftCornerOffsets(CDiffRun& run);

}  // namespace Draveth::Rules
