#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Whether one side has a real bay, two pixels deep and wide, while the other is smoothly rounded: first with the bay
/// on the left, then on the right.
bool IsOpenOnOneSide(const CSingleContourPart& leftSide, const CSingleContourPart& rightSide);

}  // namespace Draveth::Rules
