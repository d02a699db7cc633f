#pragma once

#include "rules/kit/RuleRun.h"

// Bulges and hollows of a stretch of contour.

namespace Draveth::Rules {

/// How far the extreme pixel in a direction stands out beyond the lesser of the two flanks beside it.
CFixedNumber MeasureAroundExtremePixel(const CSingleContourPart& stretch, int direction);

/// The width of the deepest white bay in a direction, taken at its lower shoulder; 0 when there is none.
CFixedNumber MeasureAroundConcavityPixel(const CSingleContourPart& stretch, int direction);

/// The middle of the local peak that lies farthest in a direction, the first of equal ones. The ends of the stretch are
/// no peaks, so there may be none. The character only anchors the rounding.
CContourPixel ContourPartExtremePixel(const CRuleRun& run, const CSingleContourPart& stretch, int direction);

}  // namespace Draveth::Rules
