#include "rules/shared/SideDentsAgainstOtherSide.h"

namespace Draveth::Rules {

void PushLeftSideAgainstRight(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 150);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide) {
        run.PushRatio(leftSide.HullDeviation(Bend::Right), pen);
        run.PushRatio(Pixels(leftSide.MaxConcavityOpening(0)), pen);
    } else {
        run.PushUndefined(2);
    }
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
    const auto rightSide = Between(upperRight, lowerRight);
    if (leftSide && rightSide) {
        run.PushRatio(leftSide.HullDeviation(Bend::Right) - rightSide.HullDeviation(Bend::Right), pen);
        run.PushRatio(DeltaY(lowerLeft, upperLeft) - DeltaY(lowerRight, upperRight), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

}  // namespace Draveth::Rules
