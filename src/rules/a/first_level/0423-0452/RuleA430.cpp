// Two or more dips in the top, or a middle stroke that ends right of the centre, where the sides lean apart.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// Dips in the part of the outline that runs along the bottom from the lower right to the lower left, where the upper
/// corners stand further out than the lower ones.
CDecision TestLowerOutline(const CFirstLevelRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber dip = Min(3_px, pen);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (!bottom)
        return DontKnow();
    if (bottom.ConcavityCount(-90, dip, Bend::Left) < 2)
        return DontKnow();
    if (DeltaX(upperLeft, lowerLeft) < dip)
        return DontKnow();
    if (DeltaX(lowerRight, upperRight) >= dip)
        return Rejected();
    return DontKnow();
}

}  // namespace

CDecision RuleA430(CFirstLevelRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto top = Between(upperRight, upperLeft);
    if (top && top.ConcavityCount(-90, 409_fx * run.Height(), Bend::Left) >= 2)
        return Rejected();

    if (run.IsNormal()) {
        const auto middleExit = run.ExitFromLeft(512_fx);
        if (middleExit && DeltaX(middleExit, run.Center()) >= 0_px)
            return Rejected();
    }

    return TestLowerOutline(run, upperLeft, upperRight);
}

}  // namespace Draveth::Rules
