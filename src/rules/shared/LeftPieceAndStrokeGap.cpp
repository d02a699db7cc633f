/*
 * Two separate measures: the first pushes one value and the second four on every path, with
 * undefined ones where the shape does not fit. The callers choose the units they are divided by.
 */
#include "rules/shared/LeftPieceAndStrokeGap.h"

namespace Draveth::Rules {

void PushLeftPieceBay(CDiffRun& run, int topDirection, CFixedNumber unit) {
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    if (leftmost.SameContour(rightmost)) {
        run.PushUndefined();
        return;
    }
    const auto leftPiece = ContourOf(leftmost);
    // 716 of 1024 is about seven tenths: in a height of 100, a piece of 69 rows is too short and
    // one of 70 passes.
    if (ContourHeight(leftPiece) <= run.Height() * 716_fx) {
        run.PushUndefined();
        return;
    }
    const auto top = leftPiece.ExtremePixel(topDirection);
    const auto upperRight = leftPiece.ExtremePixelInRect(30, leftPiece.OuterRect().TopHalf());
    if (const auto upperSide = Between(top, upperRight))
        run.PushRatio(upperSide.MaxConcavityDepth(180), unit);
    else
        run.PushUndefined();
}

void PushLeftStrokeGap(CDiffRun& run, CFixedNumber unit, CFixedNumber across) {
    const auto leftHalfTop = run.Extreme(run.LeftHalf(), -80);
    const auto exit = run.ExitFromLeft(512_fx);
    const auto hit = run.HitFromLeft(512_fx);
    const auto top = run.Extreme(-100);
    // Never true for the hit: the ray starts on the paper left of the ink, so where it left ink it had entered it.
    if (!exit || !hit || DeltaX(run.Center(), exit) <= 0_fx) {
        // Matches the two offsets and two bay values below. An exit exactly at the centre column
        // also ends here.
        run.PushUndefined(4);
        return;
    }
    run.PushRatio(DeltaX(top, hit), unit);
    run.PushRatio(DeltaX(leftHalfTop, exit), across);
    if (const auto gap = Between(exit, hit)) {
        // The difference is signed: depths of 5 towards 0 and 2 towards 180 push 3 and then 2,
        // while the reverse pushes -3 and then 5.
        run.PushRatio(gap.MaxConcavityDepth(0) - gap.MaxConcavityDepth(180), unit);
        run.PushRatio(gap.MaxConcavityDepth(180), unit);
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace Draveth::Rules
