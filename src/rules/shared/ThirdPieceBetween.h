#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// A third piece larger than three pixels, met by a ray down through the middle of the top apart from the pieces of
/// two upper corners: the direction of its diameter, and, when the middle of its box is ink, the strokes across it
/// from left to right against those along its diagonal, both plus a pixel.
void PushThirdPieceBetween(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight);

}  // namespace Draveth::Rules
