#pragma once

#include "rules/kit/DiffRun.h"

// Tests of the pieces that the upper ends and the bottom lie on.

namespace Draveth::Rules {

/// Whether no two of the pixels lie on one piece, tested pair by pair in their order.
bool OnThreePieces(const CContourPixel& first, const CContourPixel& second, const CContourPixel& third);

/// Whether two pieces are lower than three tenths of the height and of like length: their lengths differ by less than
/// the shorter one.
bool AreLikeLowPieces(const CDiffRun& run, const CConnectedContour& first, const CConnectedContour& second);

}  // namespace Draveth::Rules
