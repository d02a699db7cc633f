#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The bays of the left stroke between a high and a low ray from the left, where the stretches run straight from one
/// ray to the other, and the bay of the left side up to the top of the left half, in pens; then the distances and the
/// weights.
inline void PushLeftStrokeBays(CDiffRun& run) {
    const CImageLine highRay = run.RayFromLeft(204_fx);
    const CImageLine lowRay = run.RayFromLeft(614_fx);
    const auto highHit = run.Hit(highRay);
    const auto lowHit = run.Hit(lowRay);
    const auto leftSide = Between(lowHit, highHit);
    if (leftSide && BoxHeight(leftSide) == DeltaY(lowHit, highHit))
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    const auto highExit = run.Exit(highRay);
    const auto lowExit = run.Exit(lowRay);
    const auto innerSide = Between(highExit, lowExit);
    // The height compared is that of the outer side's stretch, which fails the check where that has no contour.
    if (innerSide && BoxHeight(leftSide) == DeltaY(lowExit, highExit))
        run.PushRatio(innerSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeftSide = Between(lowHit, leftTop);
    if (upperLeftSide && BoxHeight(upperLeftSide) == DeltaY(lowHit, leftTop))
        run.PushRatio(upperLeftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

}  // namespace Draveth::Rules
