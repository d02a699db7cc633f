#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The holes of the lower right piece, and how much more the left side strays from its hull than the right, in widths.
void PushLowerRightHolesAndSideDents(CDiffRun& run);

}  // namespace Draveth::Rules
