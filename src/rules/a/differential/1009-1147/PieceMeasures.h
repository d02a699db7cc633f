#pragma once

#include "rules/kit/DiffRun.h"

// Measures that several files of this folder take.

namespace Draveth::Rules {

/// How many strokes the rays from the left at three heights cross, added.
int CrossingsAtThreeHeights(const CDiffRun& run);

/// The deepest bay from above in the top between two corners, in heights less one pixel.
void PushTopBayBetween(CDiffRun& run, const CContourPixel& left, const CContourPixel& right);

/// Whether the top piece, when tall, has a hole, and how far the notch in its bottom is from half the height when it
/// has just one; two undefined features for a low top piece.
void PushHoleOfTallTopPiece(CDiffRun& run);

}  // namespace Draveth::Rules
