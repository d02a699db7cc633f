#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The dent and the reach of the short stretch round the lower left, and how far the left top lies below the right
/// one, all in pens.
void PushLowerLeftCorner(CDiffRun& run);

}  // namespace Draveth::Rules
