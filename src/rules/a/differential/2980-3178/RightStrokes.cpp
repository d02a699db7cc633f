#include "rules/a/differential/2980-3178/RightStrokes.h"

#include "rules/shared/RightRegions.h"

namespace Draveth::Rules {

bool SettleByRightStrokes(CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight) {
    if (const auto rightSide = Between(upperRight, lowerRight))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -30);
    const CFixedNumber innerHeight = run.Height() - 1_px;
    // Never false: both callers leave images under ten pixels wide unscored, so there is ink, and the top half holds
    // the ink's top row.
    if (topRight)
        run.PushRatio(DeltaY(topRight, rightTop), innerHeight);
    else
        run.PushUndefined();
    // Never false: the top half holds the ink's top row, as above.
    if (topRight)
        run.PushRatio(DeltaX(topRight, rightTop), innerHeight);
    else
        run.PushUndefined();
    const auto rightBottom = run.Extreme(run.RightHalf(), 90);
    const auto topIn = run.HitFromTop(768_fx);
    const auto rightEdge = run.Extreme(FromTopToRightSide(run, 716_fx, 512_fx), 40);
    if (const auto upperSide = Between(topIn, rightEdge))
        run.PushRatio(upperSide.ConcavityDepth(-60, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const int holes = ContourOf(lowerRight).HoleCount(2_px);
    run.PushCount(holes);
    const auto topOut = run.ExitFromTop(768_fx);
    const auto bottomIn = run.HitFromBottom(768_fx);
    const auto bottomOut = run.ExitFromBottom(768_fx);
    const bool crossesTwice =
        // Never false once the ray from the top meets ink: the ray from the bottom climbs the same column to that ink,
        // and the frame keeps paper all round the ink, so both rays come out of it.
        topIn && topOut && bottomIn && bottomOut && !topIn.SameContour(topOut) && !bottomIn.SameContour(bottomOut);
    if (holes == 1) {
        if (crossesTwice && topOut.SameContour(bottomOut)) {
            const CImagePoint middle = Segment(topIn, bottomIn).PointAt(512_fx);
            if (DeltaY(middle, topOut) > 0_fx && DeltaY(bottomOut, middle) > 0_fx &&
                DeltaY(rightBottom, bottomIn) < run.PenWidth() && DeltaY(topIn, rightTop) < run.PenWidth())
                return run.SecondWins(), true;
        }
        run.PushUndefined(2);
    } else if (holes >= 2 && crossesTwice && !topOut.SameContour(bottomOut)) {
        const CConnectedContour upperPiece = ContourOf(topOut);
        const CConnectedContour lowerPiece = ContourOf(bottomOut);
        if (DeltaY(upperPiece.ExtremePixel(90), lowerPiece.ExtremePixel(-90)) > 0_fx)
            return run.SecondWins(), true;
        run.PushRatio(DeltaX(upperPiece.ExtremePixel(60), upperPiece.ExtremePixel(120)), run.PenWidth());
        run.PushRatio(DeltaX(lowerPiece.ExtremePixel(-60), lowerPiece.ExtremePixel(-120)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    return false;
}

}  // namespace Draveth::Rules
