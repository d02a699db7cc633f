#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Where the image holds at least three pieces longer than three pixels, the piece that a ray down through the middle
/// of the top meets first, when it is neither of the two upper corners' pieces: the direction of its diameter, and,
/// when the middle of its box is ink, the strokes across it from left to right against those along its diagonal, both
/// plus a pixel.
void PushThirdPieceBetween(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight);

}  // namespace Draveth::Rules
