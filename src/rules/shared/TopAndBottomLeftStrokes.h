#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The strokes of the left side that two close rays from the left, at 675/1024 and 716/1024 of the height, cross,
/// where the upper one is the top's stroke and the lower one the bottom's: a left tip on both, the upper one above a
/// quarter of the height and the lower one level enough, is the first reading (with `nearLowerLeft` only where the
/// lower stroke comes within half a pen of the lower left corner), right tips alone the second. Otherwise how their
/// left tips compare, the tips and the notch of the lower stroke, and how the upper one's tips compare, in pens; six
/// features. True when it has settled the pair.
bool SettleOrPushTopAndBottomLeftStrokes(CDiffRun& run, bool nearLowerLeft);

}  // namespace Draveth::Rules
