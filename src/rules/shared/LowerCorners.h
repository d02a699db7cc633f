#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How the left ends of the top and the bottom and the right corners lie, the holes of a tall bottom piece, the notch
/// and dents of the bottom, and in the plain type a bay in the right side.
void PushCornersAndBottom(CDiffRun& run);

}  // namespace Draveth::Rules
