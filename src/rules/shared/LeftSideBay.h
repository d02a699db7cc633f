#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Lets the second reading win when the left side, from the lower half's lower left up to the upper half's upper left,
/// has a bay from the right deeper than a quarter of the width and opening wider than the pen. Otherwise pushes that
/// bay's depth in pen widths and the strokes that a ray down from a quarter of the top crosses. False when the pair is
/// settled.
bool PushLeftBayAndTopRayOrSettle(CDiffRun& run);

/// How a piece's upper left falls off to its left end, in its height and its width, and the dip in its top in its
/// height; the corners are sought in halves of the given box of the piece.
void PushPieceFallAndTopDip(CDiffRun& run, const CConnectedContour& piece, const CImageRect& box);

}  // namespace Draveth::Rules
