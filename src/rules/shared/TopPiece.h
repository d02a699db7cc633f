#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The length of a rectangle's diagonal.
CFixedNumber DiagonalOf(CImageRect rect);

/// For a low top piece: how high its lower left lies above its box's bottom, the level of its lower ends, and the bays
/// from below of its upper side and from above of its lower side, in pens.
void PushTopPieceSides(CDiffRun& run, const CConnectedContour& piece);

/// How far the left half's top lies from the upper half's upper left; two low marks apart at the right and left tops
/// above a tall lower left piece are the second reading. Then whether there are such marks, the aspect of one top piece
/// holding both tops, and whether a low mark at the upper right stands apart from one left piece. True when it has
/// settled the pair.
bool SettleOrPushTopMarks(CDiffRun& run);

/// For a top piece, found in a direction, apart from the bottom: how many pieces there are, and its dents when there
/// are two and it is more than two pixels high. Then how many strokes a ray three rows below the top crosses.
void PushTopPieceDentsAndCrossings(CDiffRun& run, int topDirection);

}  // namespace Draveth::Rules
