/*
 * Counts holes in the lower right piece and compares how uneven the two sides are, as one signed
 * difference.
 */
#include "rules/shared/LowerRightHolesAndDents.h"

namespace Draveth::Rules {

void PushLowerRightHolesAndSideDents(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.BottomHalf(), 20);
    run.PushCount(ContourOf(lowerRight).HoleCount(3_px));
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -20), lowerRight);
    const auto upperLeft = run.Extreme(run.TopHalf(), -160);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 160);
    // Both sides are taken the same way round the contour, the right one downwards and the left
    // one upwards. Deviations of 6 left and 2 right at a width of 20 give 0.2.
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (rightSide && leftSide)
        run.PushRatio(leftSide.HullDeviation(Bend::Right) - rightSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
