#include "rules/shared/RightTopPieces.h"

namespace Draveth::Rules {

bool PushRightTopPiecesOrSettle(CDiffRun& run, CFixedNumber hullLevel) {
    const auto rightTopLeft = run.Extreme(run.RightHalf(), -110);
    const auto rightTopRight = run.Extreme(run.RightHalf(), -70);
    const auto bottom = run.Extreme(90);
    const CConnectedContour firstPiece = ContourOf(rightTopLeft);
    const CConnectedContour secondPiece = ContourOf(rightTopRight);
    const CConnectedContour lowestPiece = ContourOf(bottom);
    if (const auto rightTop = Between(rightTopLeft, rightTopRight))
        run.PushRatio(rightTop.MaxConcavityDepth(90), run.PenWidth());
    else
        run.PushUndefined();
    if (!rightTopLeft.SameContour(rightTopRight) && !rightTopLeft.SameContour(bottom) &&
        !rightTopRight.SameContour(bottom) && ContourHeight(firstPiece) < run.Height() * 307_fx &&
        ContourHeight(secondPiece) < run.Height() * 307_fx && ContourHeight(lowestPiece) > run.Height() * 614_fx) {
        run.SecondWins();
        return true;
    }
    if (rightTopLeft.SameContour(rightTopRight) && !rightTopLeft.SameContour(bottom)) {
        run.PushRatio(ContourHeight(firstPiece) + 1_px, ContourWidth(firstPiece) + 1_px);
        run.PushRatio(firstPiece.HullDeviation(hullLevel), ContourHeight(firstPiece) + 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(2_px));
    return false;
}

}  // namespace Draveth::Rules
