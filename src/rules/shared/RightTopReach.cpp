#include "rules/shared/RightTopReach.h"

namespace Draveth::Rules {

bool PushRightTopReachOrSettle(CDiffRun& run, const CContourPixel& topLeft, const CContourPixel& topRight,
                               const CContourPixel& bottom, const CContourPixel& leftmost, Winner winner) {
    if (!topLeft.SameContour(topRight) && topLeft.SameContour(leftmost) && !topRight.SameContour(bottom)) {
        const CConnectedContour rightPiece = ContourOf(topRight);
        const CFixedNumber falling = rightPiece.ExtentAlong(135);
        const CFixedNumber rising = rightPiece.ExtentAlong(45);
        if (rising >= falling) {
            Settle(run, winner);
            return true;
        }
        run.PushRatio(rising + 1_px, falling + 1_px);
    } else {
        run.PushUndefined();
    }
    return false;
}

}  // namespace Draveth::Rules
