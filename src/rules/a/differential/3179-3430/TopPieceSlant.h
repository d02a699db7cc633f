#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Where the highest pixel lies on a piece apart from the lowest one: the slant from that piece's upper left to its
/// upper right, and the deepest dip between them in the piece's heights. Two features, undefined where there is no
/// such piece or its two ends meet.
void PushTopPieceSlant(CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom);

}  // namespace Draveth::Rules
