// A deep notch in the top over a bottom with at most one, or many strokes across the middle row in two large pieces.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

CDecision RuleB003(CFirstLevelRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);

    const auto top = Between(upperLeft, upperRight);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (top && bottom && top.ConcavityCount(90, 512_fx * run.Height(), Bend::Left) > 0 &&
        bottom.ConcavityCount(-90, 512_fx * run.Height(), Bend::Left) < 2)
        return Rejected();

    const CImagePoint middleLeft = run.ImageRect().LeftSide().PointAt(512_fx);
    if (run.RayCrossings({middleLeft, 0}) >= 8 && run.CountContours(512_fx * run.Height()) >= 2)
        return Rejected();
    return DontKnow();
}

}  // namespace Draveth::Rules
