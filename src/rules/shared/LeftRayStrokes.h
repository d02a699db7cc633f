#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// A whole measure of the strokes that two rays from the left, at three fifths and four fifths of the height, meet:
/// the holes of a tall upper piece, how far apart the two hits lie, and the tips of the lower stroke (with
/// `withLowerTip`, also its tip upwards). A deep tip to the right on the upper stroke, not above the lower ray, is the
/// second reading; a slim single piece whose strokes have no such bays or notches and which has no hole is the first.
/// Ends with the omnifont distance, the pair score and the raster and contour weights.
void MeasureLeftRayStrokes(CDiffRun& run, bool withLowerTip);

/// The width of the first stroke that a ray from the left at the fraction `upper` of the height meets against that of
/// the one a ray at `lower` meets, each a pixel wider; then the deepest bays, from the left and from the right, of the
/// contour between where the two leave the ink, in the width.
void PushLeftStrokeWidthsAndBaysBetween(CDiffRun& run, CFixedNumber upper, CFixedNumber lower);

}  // namespace Draveth::Rules
