#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How wide the stretch is from the notch of a piece's top to the nearest bay of the upper right outline, in widths;
/// undefined unless the top spans more than two thirds of the width and both the top and the outline are there.
void PushTopNotchGap(CDiffRun& run, const CSingleContourPart& pieceTop);

}  // namespace Draveth::Rules
