#include "rules/shared/SideSags.h"

namespace Draveth::Rules {

void PushSideSagsAndLowerDent(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(run.LeftHalf(), 95), run.Extreme(run.LeftHalf(), -95));
    if (leftSide)
        run.PushRatio(leftSide.ChordDeviationPos(), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightSide = Between(run.Extreme(run.RightHalf(), -85), run.Extreme(run.RightHalf(), 85));
    if (leftSide && rightSide)
        run.PushRatio(leftSide.ChordDeviationPos() - rightSide.ChordDeviationPos(), run.PenWidth());
    else
        run.PushUndefined();
    const auto lower = Between(run.HitFromRight(614_fx), run.HitFromLeft(614_fx));
    if (lower)
        run.PushRatio(lower.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
