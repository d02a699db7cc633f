#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How far the right end of the upper half of `box` lies below the top of `piece`, in the piece's height; gives the
/// piece's right side from its top down to the lower half's corner towards the lower right.
CSingleContourPart PushLowerRightPieceRise(CDiffRun& run, const CConnectedContour& piece, CImageRect box);

}  // namespace Draveth::Rules
