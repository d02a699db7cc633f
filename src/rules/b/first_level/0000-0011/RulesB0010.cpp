// Two notches in a level bottom under a top corner that overhangs the lower left.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

CDecision RuleB010(CFirstLevelRun& run) {
    const CFixedNumber notch = Min(3_px, run.PenWidth());
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom && bottom.ConcavityCount(-90, notch, Bend::Left) >= 2 && DeltaY(lowerRight, lowerLeft) <= 1_px &&
        DeltaX(upperLeft, lowerLeft) >= notch)
        return Rejected();
    return DontKnow();
}

}  // namespace Draveth::Rules
