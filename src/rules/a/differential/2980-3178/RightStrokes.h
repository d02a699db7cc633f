#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Pushes the bay from the left of the right side between two pixels, where the right half's top lies against the
/// upper half's upper right, the bay of the upper right side and the holes of the piece of `lowerRight`, then looks at
/// the pieces that two columns of rays at three quarters of the width meet from the top and from the bottom. A single
/// hole between two strokes that one piece closes, or two pieces one above the other there, settles the pair for the
/// second reading (true); otherwise it pushes how wide the upper piece's bottom and the lower piece's top are, where
/// there are two.
bool SettleByRightStrokes(CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight);

}  // namespace Draveth::Rules
