#pragma once

#include "rules/a/first_level/0000-0058/Repairs.h"

// The first steps of the rules for figures made of loops and bowls.

namespace Draveth::Rules {

/// The holes that are more than a speck beside the contour's height and the pen.
int CountSizeableHoles(const CConnectedContour& contour, CFixedNumber pen);

/// Closes a narrow break at the bottom of a lower loop. `contour` is the one that holds the loop's left wall.
void CloseBreakAtBottom(const CFirstLevelRun& run, CImageView& work, const CConnectedContour& contour);

/// The part's extreme pixel between two fractions of the height of its own bounding rectangle.
CContourPixel ExtremeInRows(const CImageContourPart& part, int direction, CFixedNumber top, CFixedNumber bottom);
/// Likewise between two fractions of its width.
CContourPixel ExtremeInColumns(const CImageContourPart& part, int direction, CFixedNumber left, CFixedNumber right);

}  // namespace Draveth::Rules
