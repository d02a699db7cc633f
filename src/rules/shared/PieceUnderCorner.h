#pragma once

#include "rules/kit/DiffRun.h"
#include "rules/shared/Winner.h"

namespace Draveth::Rules {

/// The rays from the upper right corner down and left, and from `across` up and left: whether they come out on one
/// piece, how far in the corner's stroke goes, in `lowerPen`, and whether the corner's piece has a hole. Outside
/// italics a small piece tucked under the corner, above the way from the corner to `across`, settles for `winner`, and
/// then it returns true.
bool PushCornerRaysOrSettle(CDiffRun& run, const CContourPixel& across, CFixedNumber lowerPen, Winner winner);

}  // namespace Draveth::Rules
