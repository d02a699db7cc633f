/*
 * Sets the left and right reach of the lower half against each other, then adds the depth below
 * the base line and the image's proportions.
 */
#include "rules/shared/LowerHalfWidths.h"

namespace Draveth::Rules {

void PushLowerHalfWidthsAndAspect(CDiffRun& run) {
    const CImageRect lowerHalf = run.BottomHalf();
    const auto left = run.Extreme(lowerHalf, 180);
    const auto top = run.Extreme(lowerHalf, -100);
    const auto right = run.Extreme(lowerHalf, 0);
    const auto bottomRight = run.Extreme(lowerHalf, 80);
    // The added pixel counts both end columns, 24 to 30 being 7, and keeps the divisor above zero
    // when both pixels share a column.
    const CFixedNumber rightWidth = DeltaX(right, bottomRight) + 1_px;
    const CFixedNumber leftWidth = DeltaX(top, left) + 1_px;
    run.PushRatio(leftWidth, rightWidth);
    run.PushRatio(Pixels(CPlace(bottomRight).Y() - run.BaseRow()), run.Height());
    run.PushRatio(run.Height(), run.Width());
}

}  // namespace Draveth::Rules
