#pragma once

#include "rules/kit/DiffRun.h"
#include "rules/shared/Winner.h"

namespace Draveth::Rules {

/// For a right top apart from the left top, on another piece than the bottom, while the left top lies on the leftmost
/// piece: how far the right top's piece reaches along the rising diagonal against the falling one, each lengthened by
/// a pixel. Where it reaches no less, `winner` wins and it returns true.
bool PushRightTopReachOrSettle(CDiffRun& run, const CContourPixel& topLeft, const CContourPixel& topRight,
                               const CContourPixel& bottom, const CContourPixel& leftmost, Winner winner);

}  // namespace Draveth::Rules
