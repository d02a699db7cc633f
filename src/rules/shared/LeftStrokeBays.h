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

/// The bay from above in the bottom, in heights, and the gap right of the middle stroke of a tall lower left piece
/// apart from the bottom right, in pens.
inline void PushBottomBayAndMiddleGap(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(120);
    const auto rightBottom = run.Extreme(run.RightHalf(), 100);
    const CFixedNumber height = run.Height();
    run.PushNumber(BayRatio(Between(rightBottom, lowerLeft), -90, height));
    if (!lowerLeft.SameContour(rightBottom) && ContourHeight(ContourOf(lowerLeft)) > height * 819_fx) {
        const CPlace middleStrokeEnd = run.ExitFromLeft(512_fx);
        const auto nextStroke = run.Hit(middleStrokeEnd, 0);
        if (nextStroke)
            run.PushRatio(DeltaX(nextStroke, middleStrokeEnd), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

/// The number of tall pieces, the tip of the lower right, the holes of a tall lower right piece, and where the top of
/// the left half lies against the upper left, in pens.
inline void PushLowerRightTipAndUpperLeft(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    run.PushCount(run.CountContours(height * 512_fx));
    const auto lowerRight = run.Extreme(run.BottomHalf(), -30);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowerRightSide = Between(lowerRight, rightBottom);
    const auto lowerRightPiece = ContourOf(lowerRight);
    run.PushNumber(TipRatio(lowerRightSide, -90, pen));
    run.PushHolesIfTall(lowerRightPiece, 512_fx, 1_px);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaX(leftTop, upperLeft), pen);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
}

}  // namespace Draveth::Rules
