#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How far the top's right end lies right of its left end, in the width; a small upright piece above a tall one is
/// then the second reading. Otherwise, on a single piece, the stretch from the top half's bottom to its lower right:
/// the sag under its tip, how many tips nearly as deep as the deepest it has, how far its bay lies left of its end, and
/// a notch from above; undefined on more pieces. True when it has settled the pair.
bool SettleOrPushTopSpanAndUpperRightBays(CDiffRun& run);

}  // namespace Draveth::Rules
