#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Between the two upper strokes that rays from the sides at a quarter of the height meet: how straight and how plain
/// the two inner sides are, against their lengths, and how far below the middle the stroke joining them lies, in the
/// height. A straight side over a low join, or two plain sides, is the first reading. True when it has settled the
/// pair.
bool SettleOrPushInnerSidesAndJoin(CDiffRun& run);

}  // namespace Draveth::Rules
