/*
 * Measures the pieces at the top of an image and pushes the results as features, putting an
 * undefined one in the place of a measure that does not apply, so that later features keep their
 * positions. SettleOrPushTopMarks may also decide the pair, and its true result means that its
 * remaining features were not pushed. The other pushing methods never decide.
 */
#include "rules/shared/TopPiece.h"

namespace Draveth::Rules {

CFixedNumber DiagonalOf(CImageRect rect) {
    return Pixels(rect.Diagonal().Length());
}

void PushTopPieceSides(CDiffRun& run, const CConnectedContour& piece) {
    const auto lowerLeft = piece.ExtremePixel(165);
    run.PushRatio(FromBottom(piece.BoundingRect(), lowerLeft), run.PenWidth());
    run.PushRatio(DeltaY(piece.ExtremePixel(35), piece.ExtremePixel(155)), run.PenWidth());
    if (const auto upperSide = Between(piece.ExtremePixel(-120), piece.ExtremePixel(-15)))
        run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    // The lower side is taken from right to left, so both stretches run the same way round the
    // piece and Bend::Left picks the bays in each.
    if (const auto lowerSide = Between(piece.ExtremePixel(15), piece.ExtremePixel(150)))
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

bool SettleOrPushTopMarks(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto lowerLeft = run.Extreme(120);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const CConnectedContour rightPiece = ContourOf(upperRight);
    const CConnectedContour leftPiece = ContourOf(leftTop);
    const CConnectedContour lowerPiece = ContourOf(lowerLeft);
    const CFixedNumber rightHeight = ContourHeight(rightPiece);
    const CFixedNumber leftHeight = ContourHeight(leftPiece);
    const CFixedNumber lowerHeight = ContourHeight(lowerPiece);
    const CFixedNumber low = run.Height() * 307_fx;
    run.PushRatio(DeltaY(upperLeft, leftTop), run.Width() - 1_px);
    run.PushRatio(DeltaX(leftTop, upperLeft), run.Width() - 1_px);
    // In an image 100 pixels high, marks of 25 above a lower piece of 70 settle the pair, since
    // the limits are about 30 and 60; above a piece of 50 they only set the flag.
    if (!upperRight.SameContour(leftTop) && !upperRight.SameContour(lowerLeft) && !leftTop.SameContour(lowerLeft)) {
        if (rightHeight < low && leftHeight < low && lowerHeight > run.Height() * 614_fx) {
            run.SecondWins();
            return true;
        }
        run.PushFlag(rightHeight < low && leftHeight < low);
    } else {
        run.PushUndefined();
    }
    // This ratio needs both tops on one piece and the flag above needs them on two, so at most one
    // of the two is defined.
    if (upperRight.SameContour(leftTop) && !lowerLeft.SameContour(upperRight))
        run.PushRatio(rightHeight, ContourWidth(rightPiece));
    else
        run.PushUndefined();
    run.PushFlag(!upperRight.SameContour(leftTop) && !upperRight.SameContour(lowerLeft) &&
                 leftTop.SameContour(lowerLeft) && rightHeight < low);
    return false;
}

void PushTopPieceDentsAndCrossings(CDiffRun& run, int topDirection) {
    const auto top = run.Extreme(topDirection);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        run.PushCount(run.CountContours(3072_fx));
        const CConnectedContour piece = ContourOf(top);
        // This count admits shorter pieces than the one just pushed, so a small third piece can
        // rule out the dents even when the pushed count is 2.
        if (run.CountContours(2048_fx) == 2 && ContourHeight(piece) > 2048_fx)
            run.PushRatio(piece.HullDeviation(NoThreshold), ContourHeight(piece));
        else
            run.PushUndefined();
    }
    const CImageRect rect = run.ImageRect();
    run.PushCount(run.RayCrossings({CImagePoint::Make(rect.left, rect.top + 3), 0}));
}

}  // namespace Draveth::Rules
