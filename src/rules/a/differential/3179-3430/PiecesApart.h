#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Whether no two of three pixels lie on one contour, tested pair by pair in their order.
bool OnThreePieces(const CContourPixel& first, const CContourPixel& second, const CContourPixel& third);

/// Whether the pieces of two pixels are lower than three tenths of the height and that of a third is taller than three
/// fifths of it, tested in that order.
bool AreMarksOverTallPiece(const CDiffRun& run, const CContourPixel& first, const CContourPixel& second,
                           const CContourPixel& body);

}  // namespace Draveth::Rules
