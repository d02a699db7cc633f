#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// In the lower half: the width from its left to its top against the width from its bottom right to its right, each a
/// pixel wider; how far its bottom right lies below the base line, in the height; then the aspect ratio.
void PushLowerHalfWidthsAndAspect(CDiffRun& run);

}  // namespace Draveth::Rules
