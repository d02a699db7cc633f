#pragma once

#include "rules/kit/DiffRun.h"

// What rules of several files push.

namespace Draveth::Rules {

/// How far the top of the left half lies below the leftmost point of the top half, and how far left of it, both in
/// heights less a pixel.
void PushUpperLeftOffsets(CDiffRun& run);

}  // namespace Draveth::Rules
