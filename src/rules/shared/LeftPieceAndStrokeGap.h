#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// For a leftmost piece apart from the rightmost and taller than seven tenths of the height: the deepest bay from the
/// left between its top (its extreme towards `topDirection`) and the upper right of its box's upper half, in `unit`.
void PushLeftPieceBay(CDiffRun& run, int topDirection, CFixedNumber unit);

/// Where a ray from the middle of the left side leaves its first stroke left of the middle: how the top lies from where
/// it meets ink again, in `unit`, and the left half's top from where it leaves, in `across`; and the bays of the gap
/// between, in `unit`.
void PushLeftStrokeGap(CDiffRun& run, CFixedNumber unit, CFixedNumber across);

}  // namespace Draveth::Rules
