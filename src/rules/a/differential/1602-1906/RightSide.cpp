/*
 * Measures the right side from extreme pixels and pushes the distances as ratios, always two for
 * the slant and one for the reach.
 */
#include "rules/a/differential/1602-1906/RightSide.h"

namespace Draveth::Rules {

void PushLowerRightSlant(CDiffRun& run, CFixedNumber height, CFixedNumber width) {
    const auto lowRight = run.Extreme(run.BottomHalf(), 10);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaY(rightBottom, lowRight), height);
    run.PushRatio(DeltaX(lowRight, rightBottom), width);
}

void PushUpperRightReach(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto rightSide = run.Outline(-30, 70);
    if (rightSide) {
        // Upper half of the outline's own box, not of the image.
        const CImageRect upperPart = rightSide.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 512_fx);
        const CPlace upperLeft = rightSide.ExtremePixelInRect(-170, upperPart);
        // With right at 40 and the pixel at 31, this gives 8 pixels.
        run.PushRatio(Pixels(rect.right - 1 - upperLeft.X()), run.Width());
    } else {
        run.PushUndefined();
    }
}

}  // namespace Draveth::Rules
