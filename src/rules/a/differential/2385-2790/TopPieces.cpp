#include "rules/a/differential/2385-2790/TopPieces.h"

namespace Draveth::Rules {

bool HasDeepBayBetweenRisingSides(const CSingleContourPart& top) {
    return top && top.ConcavityDepth(90, Bend::Left) > 2_px && top.ConcavityDepth(180, Bend::Left) > 0_fx &&
           top.ConcavityDepth(0, Bend::Left) > 0_fx;
}

void PushTopStrip(CDiffRun& run) {
    run.PushFlag(run.CountContours(2_px) == 3);
    const CImageRect topStrip = run.Rows(0_fx, 153_fx);
    const auto stripRight = run.Extreme(topStrip, 0);
    const auto stripLeft = run.Extreme(topStrip, 180);
    if (stripRight && stripLeft)
        run.PushRatio(DeltaX(stripRight, stripLeft), run.Width());
    else
        run.PushUndefined();
    run.PushFlag(run.Extreme(-110).SameContour(run.Extreme(-70)));
    const auto topPiece = run.ContourAt(-110);
    if (run.IsLower(topPiece, 358_fx) && ContourHeight(topPiece) >= 1_px && stripRight && stripLeft &&
        stripRight.SameContour(stripLeft)) {
        run.PushRatio(ContourWidth(topPiece), ContourHeight(topPiece));
        run.PushRatio(topPiece.HullDeviation(716_fx), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

void PushBayOfRightSide(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(run.TopHalf(), 45), run.Extreme(run.BottomHalf(), 45));
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
