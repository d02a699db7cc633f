// Notches between the corners of the top or of the bottom, or a left side that reaches past the middle.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

CDecision RuleB009(CFirstLevelRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto top = Between(upperRight, upperLeft);
    if (top && top.ConcavityCount(-90, 409_fx * run.Height(), Bend::Left) >= 2)
        return Rejected();

    if (run.IsNormal()) {
        const auto leftEdge = run.Exit(run.ImageRect().LeftSide().PointAt(512_fx), 0);
        if (leftEdge && DeltaX(leftEdge, run.Center()) >= 0_px)
            return Rejected();
    }

    const CFixedNumber notch = Min(3_px, run.PenWidth());
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom && bottom.ConcavityCount(-90, notch, Bend::Left) >= 2 && DeltaX(upperLeft, lowerLeft) >= notch &&
        DeltaX(lowerRight, upperRight) >= notch)
        return Rejected();
    return DontKnow();
}

}  // namespace Draveth::Rules
