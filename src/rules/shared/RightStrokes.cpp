/*
 * Compares the upper and lower ends of the stroke that rays from the right cross, looking for tips
 * that stick out to either side. The two From helpers cut the stroke's outline at a ray, and
 * PushRightStrokeTips turns such cuts into ratios. SettleOrPushRightStrokes first tries to settle
 * type that is not italic by its tips, then pushes tips for printer or bold type and overhangs
 * beyond vertical tangents for the rest. A pair left open gets four features, one more when not
 * italic and one more when bold.
 */
#include "rules/shared/RightStrokes.h"

namespace Draveth::Rules {

CSingleContourPart FromRightExitToEntry(const CDiffRun& run, CFixedNumber fraction) {
    const CImageLine ray = run.RayFromRight(fraction);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // Clockwise from the stroke's left edge over its top to its right edge, so this is the part
    // above the ray.
    return Between(exit, entry);
}

CSingleContourPart FromRightEntryToExit(const CDiffRun& run, CFixedNumber fraction) {
    const CImageLine ray = run.RayFromRight(fraction);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // The other way round, from the right edge under the bottom to the left edge: the part below
    // the ray.
    return Between(entry, exit);
}

void PushRightStrokeTips(CDiffRun& run, CFixedNumber upper, CFixedNumber lower, bool withAsymmetry) {
    // Signed: positive when the left tip is deeper than the right one.
    if (const auto upperStroke = FromRightExitToEntry(run, upper))
        run.PushRatio(upperStroke.ConcavityDepth(180, Bend::Right) - upperStroke.ConcavityDepth(0, Bend::Right),
                      run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerStroke = FromRightEntryToExit(run, lower);
    // Left and right depths of 3 and 1 pixels with a pen of 4 give a sum of 1 here and, when asked
    // for, an asymmetry of 0.5 below.
    if (lowerStroke)
        run.PushRatio(lowerStroke.ConcavityDepth(0, Bend::Right) + lowerStroke.ConcavityDepth(180, Bend::Right),
                      run.PenWidth());
    else
        run.PushUndefined();
    if (!withAsymmetry)
        return;
    if (lowerStroke)
        run.PushRatio(Abs(lowerStroke.ConcavityDepth(180, Bend::Right) - lowerStroke.ConcavityDepth(0, Bend::Right)),
                      run.PenWidth());
    else
        run.PushUndefined();
}

bool SettleOrPushRightStrokes(CDiffRun& run) {
    const auto topRight = run.Extreme(-80);
    const auto topLeft = run.Extreme(-120);
    const auto topRightCorner = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(topRightCorner, topLeft), run.PenWidth());
    if (!run.IsItalic()) {
        // Bold type is cut nearer the middle, which leaves longer ends above and below the rays.
        const auto upperStroke = FromRightExitToEntry(run, run.IsBold() ? 409_fx : 307_fx);
        const auto lowerStroke = FromRightEntryToExit(run, run.IsBold() ? 614_fx : 716_fx);
        if (!upperStroke || !lowerStroke) {
            run.PushUndefined();
        } else {
            const int lowerRightOpening = lowerStroke.ConcavityOpening(0, Bend::Right);
            const int lowerLeftOpening = lowerStroke.ConcavityOpening(180, Bend::Right);
            const auto upperRight = run.Extreme(run.TopHalf(), -10);
            const auto upperLeft = run.Extreme(run.TopHalf(), -175);
            const auto lowerRight = run.Extreme(run.BottomHalf(), 5);
            const auto lowerLeft = run.Extreme(run.BottomHalf(), 175);
            const auto topLeftAgain = run.Extreme(-120);
            const int upperOpening = upperStroke.ConcavityOpening(180, Bend::Right);
            // The drop from the top to the upper left means something only where a left tip at
            // least 2 pixels wide exists.
            if (upperOpening >= 2)
                run.PushRatio(DeltaY(upperLeft, topRight), run.PenWidth());
            else
                run.PushUndefined();
            // A left tip at the top that hangs lower than it is deep, over a foot without tips, is
            // the second reading.
            if (!run.IsBold() && upperOpening >= 2 && upperStroke.ConcavityDepth(180, Bend::Right) >= 2_px &&
                DeltaY(upperLeft, topLeftAgain) > upperStroke.ConcavityDepth(180, Bend::Right) &&
                lowerStroke.ConcavityDepth(180, Bend::Right) == 0_fx &&
                lowerStroke.ConcavityDepth(0, Bend::Right) == 0_fx) {
                run.SecondWins();
                return true;
            }
            const int upperRightTips = upperStroke.ConcavityCount(0, 819_fx, Bend::Right);
            const int upperLeftTips = upperStroke.ConcavityCount(180, 819_fx, Bend::Right);
            const int lowerRightTips = lowerStroke.ConcavityCount(0, 819_fx, Bend::Right);
            const int lowerLeftTips = lowerStroke.ConcavityCount(180, 819_fx, Bend::Right);
            const CFixedNumber openingLimit = Max(2_px, run.PenWidth());
            // The first reading needs a tip on the left only at the top and one on each side at
            // the foot. The foot's openings may be 2 pixels or a pen wide, so 3 with a pen of 3,
            // and its tips must lie within a pixel of the bottom row.
            if (upperRightTips == 0 && upperLeftTips == 1 && lowerRightTips == 1 && lowerLeftTips == 1 &&
                Pixels(lowerRightOpening) <= openingLimit && Pixels(lowerLeftOpening) <= openingLimit &&
                DeltaY(upperRight, topRight) <= run.PenWidth() && DeltaY(bottom, lowerRight) <= 1_px &&
                DeltaY(bottom, lowerLeft) <= 1_px) {
                run.FirstWins();
                return true;
            }
            // A stroke with no tips at either end is the second reading; bold type stays open
            // here.
            if (!run.IsBold() && upperRightTips == 0 && upperLeftTips == 0 && lowerRightTips == 0 &&
                lowerLeftTips == 0) {
                run.SecondWins();
                return true;
            }
        }
    }
    run.PushRatio(run.Width() - 1_px, run.PenWidth());
    if (run.IsPrinter() || run.IsBold()) {
        PushRightStrokeTips(run, 307_fx, 716_fx, run.IsBold());
        return false;
    }
    const CImageLine upperRay = run.RayFromRight(409_fx);
    const CImageLine lowerRay = run.RayFromRight(614_fx);
    const auto upperEntry = run.Hit(upperRay);
    const auto upperExit = run.Exit(upperRay);
    const auto lowerEntry = run.Hit(lowerRay);
    const auto lowerExit = run.Exit(lowerRay);
    // The top right and the bottom pixel split each end into a left and a right side, taken
    // clockwise, so that each side gets its own tangent.
    const auto upperLeftSide = Between(upperExit, topRight);
    const auto upperRightSide = Between(topRight, upperEntry);
    const auto lowerRightSide = Between(lowerEntry, bottom);
    const auto lowerLeftSide = Between(bottom, lowerExit);
    // If the rays and the extremes do not lie on one outline, the tips are taken nearer the ends
    // instead. That call also pushes two features, which keeps the count equal to the tangent
    // path.
    if (!upperLeftSide || !upperRightSide || !lowerRightSide || !lowerLeftSide) {
        PushRightStrokeTips(run, 204_fx, 819_fx, false);
        return false;
    }
    const CFixedNumber share = run.IsItalic() ? 307_fx : 512_fx;
    const CImageLine upperLeftTangent = upperLeftSide.VerticalTangent(share);
    const CImageLine upperRightTangent = upperRightSide.VerticalTangent(share);
    const CImageLine lowerRightTangent = lowerRightSide.VerticalTangent(share);
    const CImageLine lowerLeftTangent = lowerLeftSide.VerticalTangent(share);
    // The origins are read below, so one undefined tangent makes both features undefined.
    if (!upperLeftTangent.IsDefined() || !upperRightTangent.IsDefined() || !lowerRightTangent.IsDefined() ||
        !lowerLeftTangent.IsDefined()) {
        run.PushUndefined(2);
    } else {
        const auto upperLeft = run.Extreme(run.TopHalf(), -170);
        const auto upperRight = run.Extreme(run.TopHalf(), -10);
        const auto lowerLeft = run.Extreme(run.BottomHalf(), 150);
        const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
        // Left overhang minus right overhang: 5 and 1 pixels beyond the tangents with a pen of 4
        // give 1. Equal overhangs give 0.
        run.PushRatio(DeltaX(upperLeftTangent.origin, upperLeft) - DeltaX(upperRight, upperRightTangent.origin),
                      run.PenWidth());
        // The foot's overhangs are added, not subtracted, and count only if both lower extremes
        // lie within 2 pixels of the bottom; a higher one belongs to the stroke's side rather than
        // its foot.
        if (DeltaY(bottom, lowerLeft) <= 2_px && DeltaY(bottom, lowerRight) <= 2_px)
            run.PushRatio(DeltaX(lowerLeftTangent.origin, lowerLeft) + DeltaX(lowerRight, lowerRightTangent.origin),
                          run.PenWidth());
        else
            run.PushUndefined();
    }
    return false;
}

}  // namespace Draveth::Rules
