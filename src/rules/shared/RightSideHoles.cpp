/*
 * Reads the right side of a piece together with its upper and lower holes, and settles the pair
 * when the holes or the ends of their strokes are clear enough. Each block fills its own share of
 * the seven features, with undefined ones where its case fails: one, one, four and one. A pair
 * that settles stops inside its block, so it has fewer.
 */
#include "rules/shared/RightSideHoles.h"

namespace Draveth::Rules {

bool SettleOrPushRightSideAndHoles(CDiffRun& run, const CSingleContourPart& rightSide, const CConnectedContour& piece,
                                   const CContourPixel& lowerRight) {
    if (!rightSide) {
        run.PushUndefined(7);
        return false;
    }
    const CFixedNumber pen = run.PenWidth();
    const auto leftmost = rightSide.ExtremePixel(180);
    const CImageRect rect = run.ImageRect();
    const CImagePoint upperLimit = rect.RightSide().PointAt(716_fx);
    const CImagePoint lowerLimit = rect.LeftSide().PointAt(307_fx);
    // The two regions overlap between 307_fx and 716_fx of the height, so both searches can give
    // the same hole. The count of holes below tells that case from two real holes.
    const auto upperHole = piece.LargestChildContourInRect(CImageRect::FromPoints(rect.TopLeft(), upperLimit));
    const auto lowerHole = piece.LargestChildContourInRect(CImageRect::FromPoints(lowerLimit, rect.BottomRight()));

    // Never false: a hole has ink above it and below it, so its contour's longest chord has some length.
    if (upperHole && upperHole.ContourDiameter().LengthFixed() > 0_fx)
        run.PushCount(upperHole.ContourDiameter().Direction());
    else
        run.PushUndefined();

    if (upperHole && !lowerHole) {
        // All three must hold: no dent from above, an opening wider than a pen and a side that
        // reaches left of the middle. Otherwise the dent's depth is kept as a feature.
        if (rightSide.ConcavityDepth(-90, Bend::Left) == 0_fx && Pixels(rightSide.MaxConcavityOpening(180)) > pen &&
            DeltaX(leftmost, run.Center()) < 0_fx) {
            run.FirstWins();
            return true;
        }
        run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Left), pen);
    } else {
        run.PushUndefined();
    }

    if (piece.HoleCount(2_px) == 2) {
        const auto bay = rightSide.ConcavityPixel(180, Bend::Left);
        if (bay)
            run.PushRatio(DeltaY(run.Center(), bay), run.Height());
        else
            run.PushUndefined();
        if (upperHole && lowerHole) {
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), pen);
            // From the middle of each hole's right edge the ray goes right through the stroke, so
            // its exit is the stroke's outer edge at that height.
            const auto upperStrokeEnd = run.Exit(upperHole.OuterRect().RightSide().PointAt(512_fx), 0);
            const auto lowerStrokeEnd = run.Exit(lowerHole.OuterRect().RightSide().PointAt(512_fx), 0);
            // With a pen of 3 pixels the lower stroke must end 3 pixels farther right, with a pen
            // of 1 still 2. A smaller lead to the right settles nothing.
            if (upperStrokeEnd && lowerStrokeEnd && DeltaX(lowerStrokeEnd, upperStrokeEnd) >= Max(2_px, pen)) {
                run.SecondWins();
                return true;
            }
            if (rightSide.MaxConcavityDepth(180) == 0_fx && upperStrokeEnd && lowerStrokeEnd &&
                DeltaX(lowerStrokeEnd, upperStrokeEnd) <= 0_fx) {
                run.FirstWins();
                return true;
            }
            if (bay)
                run.PushRatio(DeltaY(lowerHole.ExtremePixel(-90), bay), run.Height());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
        run.PushRatio(rightSide.HullDeviation(Bend::Right), pen);
    } else {
        run.PushUndefined(4);
    }

    // Measured only when the whole side lies right of the middle. The ray leaves the lower right
    // to the left and upward, and the gap counts only if it comes out on another contour than the
    // one it started from.
    if (DeltaX(leftmost, run.Center()) > 0_fx) {
        const auto below = run.Exit(CPlace(lowerRight), -150);
        if (lowerRight.SameContour(below))
            run.PushUndefined();
        else
            run.PushRatio(rightSide.DistanceToContourOf(ContourOf(below)).LengthFixed(), pen);
    } else {
        run.PushUndefined();
    }
    return false;
}

}  // namespace Draveth::Rules
