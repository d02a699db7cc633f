#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Between the corners that lie at `corner` degrees above and below the level: how much deeper the bay of the stretch
/// from the upper to the lower corner is towards `far` than that of the way back is the other way, in pens; then how
/// far the extreme towards `far` lies from the middle row, in heights.
void PushOppositeSideBays(CDiffRun& run, int corner, int far);

}  // namespace Draveth::Rules
