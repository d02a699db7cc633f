// Two or more dips in the bottom, low corners level with each other, and an upper left corner that stands out.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

CDecision RuleA431(CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber dip = Min(3_px, pen);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);

    const auto bottom = Between(lowerRight, lowerLeft);
    if (!bottom)
        return DontKnow();
    if (bottom.ConcavityCount(-90, dip, Bend::Left) < 2)
        return DontKnow();
    if (DeltaY(lowerRight, lowerLeft) > 1_px)
        return DontKnow();
    if (DeltaX(upperLeft, lowerLeft) >= dip)
        return Rejected();
    return DontKnow();
}

}  // namespace Draveth::Rules
