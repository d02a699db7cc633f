/*
 * Splits the contour at two opposite corners and measures both ways round. Each way pushes exactly
 * one value, so the second keeps its place when the first is undefined.
 */
#include "rules/shared/DiagonalHulls.h"

namespace Draveth::Rules {

void PushHullsBetweenUpperRightAndLowerLeft(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    const auto lowerLeft = run.Extreme(135);
    const auto rightWay = Between(upperRight, lowerLeft);
    const auto leftWay = Between(lowerLeft, upperRight);
    // 256 of 1024 is a quarter: at width 40, a bay of 10 pixels is already too deep.
    if (rightWay && rightWay.MaxConcavityDepth(-135) < 256_fx * run.Width())
        run.PushRatio(rightWay.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (leftWay && leftWay.MaxConcavityDepth(45) < 256_fx * run.Width())
        run.PushRatio(leftWay.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
