#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The arm that runs down the right half from its upper right extreme, as far as the left of its lower part: how far
/// it leaves its hull and swells beyond its chord, and how far its right end lies from the upper right corner of the
/// top. A hook that rises to the right of the middle is the first reading; a long swelling arm that reaches the
/// corner's column, or a bay beside it, is the second. rightPen is the pen width of the right half's ink. Pushes
/// four features, or settles and answers true.
bool SettlesOnRightArm(CDiffRun& run, const CSingleContourPart& top, const CSingleContourPart& rightOutline,
                       const CContourPixel& armTop, const CContourPixel& corner, CFixedNumber rightPen);

}  // namespace Draveth::Rules
