/*
 * Examines a few contour pixels round the lower left extreme, then compares the tops of the two
 * halves.
 */
#include "rules/shared/LowerLeftCorner.h"

namespace Draveth::Rules {

void PushLowerLeftCorner(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    // The stretch is lopsided: eight steps on along the contour but only one back.
    const auto after = lowerLeft.Next(8);
    const auto before = lowerLeft.Prev(1);
    const auto corner = Between(before, after);
    if (corner) {
        const auto leftmost = corner.ExtremePixel(180);
        run.PushRatio(corner.HullDeviation(Bend::Right), run.PenWidth());
        // Never negative, as `after` belongs to the stretch: columns 7 and 2 with a pen of 5 give
        // 1.
        run.PushRatio(DeltaX(after, leftmost), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    run.PushRatio(DeltaY(leftTop, rightTop), run.PenWidth());
}

}  // namespace Draveth::Rules
