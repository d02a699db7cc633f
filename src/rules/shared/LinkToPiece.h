#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The shortest link from a piece to another, measured where the link's middle lies on the near side of the other
/// piece's centre: below it, or above it, and to its left. Whether it is shorter than half a pen, and its length in
/// pens.
void PushLinkToPiece(CDiffRun& run, const CConnectedContour& piece, const CConnectedContour& other, bool fromBelow);

}  // namespace Draveth::Rules
