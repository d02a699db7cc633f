#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The length of a rectangle's diagonal.
CFixedNumber DiagonalOf(CImageRect rect);

/// For a low top piece: how high its lower left lies above its box's bottom, the level of its lower ends, and the bays
/// from below of its upper side and from above of its lower side, in pens.
void PushTopPieceSides(CDiffRun& run, const CConnectedContour& piece);

}  // namespace Draveth::Rules
