/*
 * Measures a separate mark at the upper right and pushes three values on every path, real or
 * undefined, so that whatever a caller pushes next keeps its position.
 */
#include "rules/a/differential/3431-3605/UpperRightMark.h"

namespace Draveth::Rules {

void PushUpperRightMark(CDiffRun& run, CFixedNumber sizePad, bool sagInOwnHeight) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);
    // Sharing a contour with either pixel means the mark is joined to the rest, so its box would
    // measure more than the mark.
    if (upperRight.SameContour(lowerRight) || upperRight.SameContour(leftmost)) {
        run.PushUndefined(3);
        return;
    }
    const CConnectedContour mark = ContourOf(upperRight);
    const auto rightEnd = mark.ExtremePixel(0);
    const auto leftEnd = mark.ExtremePixel(180);
    const auto top = mark.ExtremePixel(-90);
    run.PushRatio(DeltaY(leftEnd, rightEnd), ContourHeight(mark) + sizePad);
    run.PushRatio(DeltaX(rightEnd, top), ContourWidth(mark) + sizePad);
    // Running from right end to left end picks the lower side; the reverse order would give the
    // upper one. The added 1024_fx, one pixel, keeps the divisor above zero for a flat side.
    if (const auto lowerSide = Between(rightEnd, leftEnd))
        run.PushRatio(lowerSide.ChordDeviationPos(),
                      sagInOwnHeight ? BoxHeight(lowerSide) + 1024_fx : ContourHeight(mark));
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
