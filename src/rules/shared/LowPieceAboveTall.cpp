/*
 * Decides from the heights and order of two pieces whether a low one stands clear above a tall
 * one.
 */
#include "rules/shared/LowPieceAboveTall.h"

namespace Draveth::Rules {

bool IsLowPieceAboveTall(const CDiffRun& run, const CContourPixel& upper, const CContourPixel& lower) {
    // At a height of 100 the upper piece must be over 2 and under about 40 pixels tall, the lower
    // over 50. A lower top on the very row of the upper bottom fails.
    const CConnectedContour upperPiece = ContourOf(upper);
    const CConnectedContour lowerPiece = ContourOf(lower);
    return ContourHeight(upperPiece) > 2_px && ContourHeight(upperPiece) < run.Height() * 409_fx &&
           ContourHeight(lowerPiece) > run.Height() * 512_fx &&
           DeltaY(lowerPiece.ExtremePixel(-90), upperPiece.ExtremePixel(90)) > 0_fx;
}

}  // namespace Draveth::Rules
