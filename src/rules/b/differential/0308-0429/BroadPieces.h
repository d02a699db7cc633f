#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The number of pieces wider or taller than half the width, the holes of one piece, and the strokes that rays from
/// the left cross at half, a third and two thirds of the height together.
void PushBroadPieces(CDiffRun& run, const CConnectedContour& piece);

/// The deepest notch of the top between the upper corners and of the bottom between the lower corners, in a unit.
/// Gives the two stretches.
std::pair<CSingleContourPart, CSingleContourPart> PushTopAndBottomNotches(CDiffRun& run, CFixedNumber unit);

}  // namespace Draveth::Rules
