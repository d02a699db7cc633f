/*
 * Works through the lower right in a fixed order: the bay in the right side, a separate small
 * upper right piece, then the tall lower right piece and the piece count. Either of the first two
 * steps can settle the pair and end the work with true; otherwise four features are pushed.
 */
#include "rules/shared/LowRightBay.h"

#include "rules/shared/LowerRightPieceRise.h"
#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

bool PushLowRightBayOrSettle(CDiffRun& run, NotchPast past) {
    const CImageRect rect = run.ImageRect();
    const auto upperRight =
        run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(409_fx), rect.BottomRight()), -80);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto left = run.Extreme(180);
    const auto lowTop = run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(716_fx), rect.BottomRight()), -85);
    const auto rightSide = Between(upperRight, lowTop);
    const CFixedNumber pen = run.PenWidth();
    if (run.IsItalic() || !rightSide) {
        run.PushUndefined();
    } else {
        // The larger of the two bounds counts: a pen of 1.5 gives 2, a pen of 5 gives 5.
        const CFixedNumber least = 2_px > pen ? 2_px : pen;
        const auto bayBottom = rightSide.ConcavityPixel(180, Bend::Left);
        // Without a `bayBottom` this stretch is empty, and the whole right side is measured
        // instead.
        const auto lowerSide = Between(bayBottom, lowTop);
        if (lowerSide) {
            const auto notch = lowerSide.ConcavityPixel(0, Bend::Right);
            // A notch level with the low top, in the direction `past` selects, gives 0 and is left
            // undefined.
            if (!notch || (past == NotchPast::Below ? DeltaY(notch, lowTop) : DeltaX(notch, lowTop)) <= 0_fx) {
                run.PushUndefined();
            } else if (lowerSide.ConcavityDepth(0, Bend::Right) >= least) {
                run.FirstWins();
                return true;
            } else {
                run.PushRatio(lowerSide.ConcavityDepth(0, Bend::Right), pen);
            }
        } else {
            if (rightSide.ConcavityDepth(0, Bend::Right) >= least) {
                run.FirstWins();
                return true;
            }
            run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), pen);
        }
    }
    // Coming after the bay, this test cannot override a first reading already settled there.
    if (!run.IsItalic() && IsSmallUpperRightPiece(run, upperRight, lowerRight, left)) {
        run.SecondWins();
        return true;
    }
    // Two features come from each path: the rise is pushed inside the call, the bay or its
    // undefined mark here.
    const auto piece = TallLowerRightPiece(run, lowerRight, left);
    if (!piece)
        run.PushUndefined(2);
    else if (const auto side = PushLowerRightPieceRise(run, piece, piece.BoundingRect()))
        run.PushRatio(side.ConcavityDepth(0, Bend::Right), pen);
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(3_px));
    return false;
}

}  // namespace Draveth::Rules
