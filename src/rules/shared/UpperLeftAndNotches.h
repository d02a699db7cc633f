#pragma once

#include "rules/kit/DiffRun.h"

// The offsets of the upper left and the notches of the top and bottom, which rules of both modules push.

namespace Draveth::Rules {

/// How far the top of the left half lies below the leftmost point of the top half, and how far left of it, both in
/// heights less a pixel.
void PushUpperLeftOffsets(CDiffRun& run);

/// The notches from below of the bottom between the lower extremes of the halves, where it is taller than the pen, and
/// of the top between their upper extremes, with how far the top's lowest pixel lies right of the middle, in widths
/// less a pixel. Answers that top, which may not have been found.
CSingleContourPart PushBottomAndTopNotches(CDiffRun& run);

}  // namespace Draveth::Rules
