#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The distances and weights without the raster's, whether the right part holds a hole near its top, and the bay from
/// the right between the upper left and where a ray from the left at a level leaves the ink.
void PushUpperHoleAndLeftBay(CDiffRun& run, CFixedNumber rayLevel);

/// The distances and weights without the raster's, and how many bays deeper than a depth the left side has between
/// its extreme pixels in a lower and the mirrored upper direction.
void PushLeftSideBays(CDiffRun& run, int lowerLeftDirection, CFixedNumber minDepth);

}  // namespace Draveth::Rules
