/*
 * Pushes how far down a piece its right end sits and returns its right side for the caller to
 * measure.
 */
#include "rules/shared/LowerRightPieceRise.h"

namespace Draveth::Rules {

CSingleContourPart PushLowerRightPieceRise(CDiffRun& run, const CConnectedContour& piece, CImageRect box) {
    const auto top = piece.ExtremePixel(-90);
    const auto lowRight = run.Extreme(box.BottomHalf(), 45);
    const auto highRight = run.Extreme(box.TopHalf(), 0);
    // The extra pixel keeps the divisor above zero for a flat piece.
    run.PushRatio(DeltaY(highRight, top), ContourHeight(piece) + 1_px);
    return Between(top, lowRight);
}

}  // namespace Draveth::Rules
