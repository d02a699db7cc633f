#include "rules/shared/RightTopPiece.h"

namespace Draveth::Rules {

bool PushRightTopPieceOrSettle(CDiffRun& run, const CContourPixel& upperRight) {
    const auto lowerRight = run.Extreme(60);
    const auto leftmost = run.Extreme(180);
    if (!upperRight || upperRight.SameContour(lowerRight) || upperRight.SameContour(leftmost)) {
        run.PushUndefined(3);
    } else if (const auto piece = ContourOf(upperRight); ContourHeight(piece) < 3_px) {
        run.PushUndefined(3);
    } else {
        run.PushRatio(piece.HullDeviation(NoThreshold), run.PenWidth());
        const auto left = piece.ExtremePixel(175);
        const auto right = piece.ExtremePixel(5);
        const auto top = piece.ExtremePixel(-90);
        if (right.Point() == left.Point()) {
            run.SecondWins();
            return true;
        }
        run.PushRatio(DeltaY(left, right), ContourHeight(piece) + 1_px);
        run.PushRatio(DeltaX(top, right), ContourWidth(piece) + 1_px);
    }
    return false;
}

}  // namespace Draveth::Rules
