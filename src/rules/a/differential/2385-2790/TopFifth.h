#pragma once

#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

/// The extreme pixel in a direction within the top fifth: from the top left corner to a fifth of the way down the
/// right side.
inline CContourPixel TopFifthExtreme(const CDiffRun& run, int direction) {
    const CImageRect rect = run.ImageRect();
    return run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(204_fx)), direction);
}

}  // namespace Draveth::Rules
