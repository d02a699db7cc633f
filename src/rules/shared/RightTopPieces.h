#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The bay from below between the tops of the right half, in pens; for a piece holding both apart from the bottom, its
/// shape and its hull at `hullLevel`, in its height; then the number of pieces. Two low pieces at the top of the right
/// half over a tall lowest one are the second reading, and then true is returned.
bool PushRightTopPiecesOrSettle(CDiffRun& run, CFixedNumber hullLevel);

}  // namespace Draveth::Rules
