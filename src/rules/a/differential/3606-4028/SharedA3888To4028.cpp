/*
 * Describes a top piece by ratios to its own height and cuts a strip from the top of the image. A
 * strongly bulging piece decides the comparison at once.
 */
#include "rules/a/differential/3606-4028/SharedA3888To4028.h"

namespace Draveth::Rules {

CImageRect TopStrip(const CDiffRun& run, CFixedNumber depth) {
    const CImageRect rect = run.ImageRect();
    return CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(depth));
}

bool PushTopPieceOrSettle(CDiffRun& run, const CContourPixel& topmost, const CContourPixel& upperLeft,
                          const CContourPixel& upperRight) {
    const CConnectedContour topPiece = ContourOf(topmost);
    const CFixedNumber pieceHeight = ContourHeight(topPiece);
    if (pieceHeight < 2048_fx) {
        // Stands in for the three readings and the bulge of the other branch, so a false return
        // has pushed five values either way.
        run.PushUndefined(4);
    } else {
        const auto right = topPiece.ExtremePixel(-5);
        const auto left = topPiece.ExtremePixel(-175);
        run.PushRatio(DeltaY(left, right), pieceHeight);
        run.PushRatio(DeltaX(upperRight, upperLeft), pieceHeight);
        run.PushCount(topPiece.ContourDiameter().Direction());
        const auto lowerSide = Between(left, right);
        if (!lowerSide) {
            run.PushUndefined();
        } else if (lowerSide.ChordDeviationPos() > 512_fx * pieceHeight) {
            // For a piece 10 pixels high, a bulge of 6 settles here, while one of 5 is pushed as a
            // half.
            run.FirstWins();
            return true;
        } else {
            run.PushRatio(lowerSide.ChordDeviationPos(), pieceHeight);
        }
    }
    run.PushRatio(topPiece.HullDeviation(NoThreshold), pieceHeight);
    return false;
}

}  // namespace Draveth::Rules
