#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Down the right side from its upper to its lower right: how far above the middle its tip to the right lies, in
/// heights; its bays each way, in pens; and, but in italics, the widths of its bays, to the right in pens and to the
/// left in heights. Undefined without the side.
void PushRightSideTipAndBays(CDiffRun& run, const CSingleContourPart& rightSide);

}  // namespace Draveth::Rules
