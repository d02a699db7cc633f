#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Which way the heights of the left half's top are taken: down from it to the other point, or up from the other
/// point to it. The two modules' rules over the left half's top differ in that alone.
enum class HeightsOfLeftTop { DownFromIt, UpToIt };

/// How far the top of the left half lies from the top's left end, down or across, and from the left half's upper
/// right, in pens. A left half in one piece with its top and upper right far apart in height is the second reading;
/// a bay from below between the two at one height, deeper than the pen, is the first.
void MeasureLeftHalfTop(CDiffRun& run, HeightsOfLeftTop heights);

}  // namespace Draveth::Rules
