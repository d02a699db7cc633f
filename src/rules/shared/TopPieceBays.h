#pragma once

#include "rules/kit/DiffRun.h"

// Steps on the pieces at the top and the bays beside them that rules of both modules take alike.

namespace Draveth::Rules {

/// For a top piece apart from the bottommost one: how far its left end lies below its right end, the breadth of the
/// top of the image, the direction of the piece, how far its top bulges from the chord and its hull, in its height. A
/// bulge of more than half that height settles for the first reading, and then it returns true. For a single piece,
/// all five are undefined.
bool PushTopPieceOrSettle(CDiffRun& run, const CContourPixel& topmost, const CContourPixel& bottommost,
                          const CContourPixel& upperLeft, const CContourPixel& upperRight);

/// For a single piece: how far the top between two upper pixels bulges from the chord, in the height, and how far
/// apart they lie, in the width.
void PushTopOfSinglePiece(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight);

/// The height of a piece's largest hole in a region, in the height of the image.
void PushHoleHeight(CDiffRun& run, const CConnectedContour& piece, CImageRect region);

/// How far right of the upper left the upper right lies, and the deepest bay from below between them, in the width.
void PushGapAndBayBetween(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight);

/// For the piece of the upper right pixel, when it is 2 pixels high or more: how far its right end lies below that
/// pixel, and how much deeper the bay in its lower side is than that in its upper side, in its height.
void PushRightEndOfPiece(CDiffRun& run, const CContourPixel& upperRight);

/// For a top piece lower than a third of the height: the bays and tips of its upper and lower sides, and where the bay
/// of its top lies from its middle.
void PushBaysOfLowTopPiece(CDiffRun& run);

/// The bay from above in the bottom, where the bottom is higher than a pen, in the height; and the hull of the outline
/// from the upper left to where a ray from the right meets ink, in pen widths.
void PushBottomBayAndUpperHull(CDiffRun& run, const CContourPixel& upperLeft);

}  // namespace Draveth::Rules
