#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Whether the piece of `upper` is more than two pixels tall and lower than two fifths of the height, the piece of
/// `lower` taller than half of it, and the lower one begins below the upper one's bottom. The pixels lie on different
/// contours.
bool IsLowPieceAboveTall(const CDiffRun& run, const CContourPixel& upper, const CContourPixel& lower);

}  // namespace Draveth::Rules
