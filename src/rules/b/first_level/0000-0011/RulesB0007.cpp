// Flanks without a bay: a left side that never caves in from the right, or a right side never from the left.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

CDecision RuleB007(CFirstLevelRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -110);
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 110);
    const auto lowerRight = run.Extreme(run.RightHalf(), 70);

    const auto leftFlank = Between(lowerLeft, upperLeft);
    if (leftFlank && leftFlank.MaxConcavityDepth(0) == 0_fx)
        return Rejected();
    const auto rightFlank = Between(upperRight, lowerRight);
    if (rightFlank && rightFlank.MaxConcavityDepth(180) == 0_fx)
        return Rejected();
    return DontKnow();
}

}  // namespace Draveth::Rules
