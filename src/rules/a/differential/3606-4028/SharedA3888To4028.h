#pragma once

#include "rules/kit/DiffRun.h"

// Steps that several rules of these slots take alike.

namespace Draveth::Rules {

/// The strip of the image from its top down to a fraction of its right side.
CImageRect TopStrip(const CDiffRun& run, CFixedNumber depth);

/// For a top piece apart from the bottommost one: how far its left end lies below its right end, the breadth of the
/// top of the image, the direction of the piece, how far its top bulges from the chord and its hull, in its height. A
/// bulge of more than half that height settles for the first reading, and then it returns true.
bool PushTopPieceOrSettle(CDiffRun& run, const CContourPixel& topmost, const CContourPixel& upperLeft,
                          const CContourPixel& upperRight);

}  // namespace Draveth::Rules
