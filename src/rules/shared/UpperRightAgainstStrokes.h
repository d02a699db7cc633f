#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Pushes where the upper right lies against the strokes that rays from the right and from the top meet, and the
/// levels of the two tops, in pens; answers the pixel that the ray from the top meets, which may be undefined.
CContourPixel PushUpperRightAgainstStrokes(CDiffRun& run);

}  // namespace Draveth::Rules
