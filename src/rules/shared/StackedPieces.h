#pragma once

#include "rules/kit/DiffRun.h"

// Measures of characters built of a small piece above a tall one, shared by several rules.

namespace Draveth::Rules {

/// Whether the piece of `upper` is lower than 3/10 of the height, that of `lower` taller than 6/10, and the lower
/// one begins more than a pixel below the upper one's bottom. The pixels lie on different contours.
bool IsShortPieceAboveTall(const CDiffRun& run, const CContourPixel& upper, const CContourPixel& lower);

/// The same with a small upper piece that is taller than wide, under a third of the height, and any gap wider than
/// `gap`.
bool IsSmallUprightPieceAboveTall(const CDiffRun& run, const CContourPixel& upper, const CContourPixel& lower,
                                  CFixedNumber gap);

/// Whether `upper` and `lower` lie on different pieces, the upper one at least two pixels wide and high but lower than
/// 3/10 of the height, the lower one taller than half of it, and the lower one begins below the upper one's bottom.
bool IsSmallPieceAboveHalfTall(const CDiffRun& run, const CContourPixel& upper, const CContourPixel& lower);

/// Whether a piece is at least two pixels wide and high but lower than 3/10 of the height.
bool IsSmallPiece(const CDiffRun& run, const CConnectedContour& piece);

/// How far the centre of the ink in the top 153/1024 of the rows lies right of that in the rows from 409/1024 to
/// 614/1024.
CFixedNumber TopInkRightOfMiddle(const CDiffRun& run);

/// Three features of a tall piece through the top half's upper right: the sag of its upper left against its height, a
/// bay in its right side, and the dents of its left side when it is the only piece. Undefined unless `isOnePiece` and
/// the piece is taller than 6/10 of the height.
void PushUpperRightOfTallPiece(CDiffRun& run, bool isOnePiece);

}  // namespace Draveth::Rules
