#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How far the ink of the top left window lies right of that of the bottom left one, in widths, for an image taller
/// than ten pixels; and where a low ray from the left meets ink against the upper left, in pens. Gives where the ray
/// meets ink.
CContourPixel PushLeftWindowsAndLowEntry(CDiffRun& run);

}  // namespace Draveth::Rules
