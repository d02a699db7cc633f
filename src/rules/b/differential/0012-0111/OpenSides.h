#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Whether one side has a real bay, two pixels deep and wide, while the other is smoothly rounded: first with the bay
/// on the left, then on the right.
bool IsOpenOnOneSide(const CSingleContourPart& leftSide, const CSingleContourPart& rightSide);

/// Pushes how dented both sides are together, in widths, or the undefined feature without them; one side open and
/// the other rounded is the first reading, and then it returns true.
bool SettleByOpenSide(CDiffRun& run, const CSingleContourPart& leftSide, const CSingleContourPart& rightSide);

}  // namespace Draveth::Rules
