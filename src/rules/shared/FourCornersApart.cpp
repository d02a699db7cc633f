/*
 * Either settles the pair from how the corner pixels share contours, before anything is pushed, or
 * pushes two values.
 */
#include "rules/shared/FourCornersApart.h"

namespace Draveth::Rules {

bool PushTopDentOrSettle(CDiffRun& run, TopStretch stretch) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    // The upper right is compared with all three other corners, the upper left also with the lower
    // right. One shared contour among these pairs is enough to go on measuring.
    if (!upperRight.SameContour(upperLeft) && !upperRight.SameContour(lowerRight) &&
        !upperLeft.SameContour(lowerRight) && !upperRight.SameContour(lowerLeft)) {
        run.SecondWins();
        return true;
    }
    run.PushNumber(DentRatio(
        stretch == TopStretch::RightToLeft ? Between(upperRight, upperLeft) : Between(upperLeft, upperRight), pen));
    run.PushCount(run.CountContours(3_px));
    return false;
}

}  // namespace Draveth::Rules
