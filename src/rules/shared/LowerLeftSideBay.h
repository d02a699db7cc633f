#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Pushes the deepest bay from the left in the side between the lower left and the top of the left half, in heights
/// less a pixel; answers that top, from which a rule may go on to the upper left side.
CContourPixel PushLowerLeftSideBay(CDiffRun& run);

}  // namespace Draveth::Rules
