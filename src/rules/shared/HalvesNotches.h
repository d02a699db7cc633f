#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How far the lower half's left extreme lies right of the top half's, in widths less a pixel, and the depth of the top
/// half's notch from above against that of the bottom half's from below; then the pair measures of `pair`.
void PushLeftShiftAndHalvesNotches(CDiffRun& run, const CPairBlock& pair);

}  // namespace Draveth::Rules
