#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The dents and the widest bay mouth of the left side, between the extremes of the halves at 150 degrees, in pens;
/// then how much more the left side dents and drops than the right side between the extremes at 30 degrees. Then the
/// weights.
void PushLeftSideAgainstRight(CDiffRun& run);

}  // namespace Draveth::Rules
