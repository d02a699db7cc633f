#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// For the piece of an upper right pixel apart from the lower right and the leftmost, three pixels high or more: its
/// dents from the hull, in pens, how far its left end lies below its right end, in its height, and how far its top
/// lies right of its right end, in its width. Its two ends at one point settle for the second reading, and then it
/// returns true.
bool PushRightTopPieceOrSettle(CDiffRun& run, const CContourPixel& upperRight);

}  // namespace Draveth::Rules
