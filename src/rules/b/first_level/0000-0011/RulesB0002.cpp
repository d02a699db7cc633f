// A tall piece on the left and a small one on the right that reaches below the middle.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

CDecision RuleB002(CFirstLevelRun& run) {
    if (run.CountContours(1_px) < 2)
        return DontKnow();
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 135);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto left = ContourOf(lowerLeft);
    const auto right = ContourOf(lowerRight);
    if (lowerLeft.SameContour(lowerRight))
        return DontKnow();
    if (ContourHeight(left) <= 819_fx * run.Height())
        return DontKnow();
    if (ContourHeight(right) >= 307_fx * run.Height())
        return DontKnow();
    if (DeltaY(right.ExtremePixel(-90), run.Center()) > 0_px)
        return Rejected();
    return DontKnow();
}

}  // namespace Draveth::Rules
