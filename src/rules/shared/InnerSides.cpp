/*
 * Sends a ray in from each side at a quarter of the height and builds three stretches from the
 * points where they enter and leave ink: two inner sides and the join between them. It then either
 * names the first reading without pushing anything or pushes five values.
 */
#include "rules/shared/InnerSides.h"

namespace Draveth::Rules {

bool SettleOrPushInnerSidesAndJoin(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImagePoint leftHigh = rect.LeftSide().PointAt(256_fx);
    const CImagePoint rightHigh = rect.RightSide().PointAt(256_fx);
    const auto leftInto = run.Hit(leftHigh, 0);
    const auto rightInto = run.Hit(rightHigh, 180);
    const auto leftOut = run.Exit(leftHigh, 0);
    const auto rightOut = run.Exit(rightHigh, 180);
    const auto afterBottom = run.Extreme(100).Next(1);
    const auto beforeLowRight = run.Extreme(80).Prev(1);
    const auto leftInner = Between(afterBottom, leftInto);
    const auto rightInner = Between(rightInto, beforeLowRight);
    const auto join = Between(leftOut, rightOut);
    const CImagePoint centre = run.Center();
    // When one ray enters where the other leaves, both have crossed the same stroke, so there are
    // no two strokes to compare.
    if (!leftInner || !rightInner || !join || CPlace(rightOut) == CPlace(leftOut) ||
        CPlace(rightInto) == CPlace(leftOut) || CPlace(rightOut) == CPlace(leftInto)) {
        // Stands for the five ratios pushed at the end, so that later values keep their places.
        run.PushUndefined(5);
        return false;
    }
    const CFixedNumber leftChords = leftInner.ChordDeviationPos() + leftInner.ChordDeviationNeg();
    const CFixedNumber rightChords = rightInner.ChordDeviationPos() + rightInner.ChordDeviationNeg();
    const auto joinBottom = join.ExtremePixel(90);
    const CFixedNumber leftHull = leftInner.HullDeviation(Bend::Right);
    const CFixedNumber rightHull = rightInner.HullDeviation(Bend::Right);
    // A larger y is lower in the image. One straight side is enough here, while the test below
    // needs both sides plain but ignores the join.
    if (CPlace(joinBottom).Y() > CPlace(centre).Y() && (leftChords <= 1_px || rightChords <= 1_px)) {
        run.FirstWins();
        return true;
    }
    if (leftHull <= 1_px && rightHull <= 1_px) {
        run.FirstWins();
        return true;
    }
    // The added pixel keeps the divisor above zero even for a stretch of length zero.
    run.PushRatio(leftChords, Pixels(leftInner.Length()) + 1_px);
    run.PushRatio(rightChords, Pixels(rightInner.Length()) + 1_px);
    run.PushRatio(leftHull, Pixels(leftInner.Length()) + 1_px);
    run.PushRatio(rightHull, Pixels(rightInner.Length()) + 1_px);
    run.PushRatio(DeltaY(joinBottom, centre), run.Height() - 1_px);
    return false;
}

}  // namespace Draveth::Rules
