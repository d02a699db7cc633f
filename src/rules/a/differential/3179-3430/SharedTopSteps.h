#pragma once

#include "rules/kit/DiffRun.h"

// Steps on the pieces at the top and on the holes below them that several rules take alike.

namespace Draveth::Rules {

/// For a tall piece with a hole that holds `lowerRight`: the bay between where rays from the middle of the hole leave
/// the ink downwards, on that piece, and to the right, when the second lies level with the top of the bay.
void PushBayBetweenRaysFromHole(CDiffRun& run, const CContourPixel& lowerRight, CFixedNumber unit);

/// Whether two pieces are lower than three tenths of the height and of like length: their lengths differ by less than
/// the shorter one.
bool AreLikeLowPieces(const CDiffRun& run, const CContourPixel& first, const CContourPixel& second);

/// For a piece at the top that is apart from the bottom and at least three pixels high: its dent, how much lower its
/// left end lies than its right end and how far right of the top, over its height, and the sag of the side between
/// them. A top that is also its right end is the second reading, and then true is returned.
bool SettlesByTallTopPieceOrPushesIt(CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom);

}  // namespace Draveth::Rules
