/*
 * Finds the right part's upper and lower pieces, pushes one height ratio and then tests three
 * layouts that give the second reading. Each field of found is filled before the first test, so a
 * caller can use it whichever way the call ends.
 */
#include "rules/shared/RightPieces.h"

namespace Draveth::Rules {

bool SettleByRightPieces(CDiffRun& run, CRightPieces& found) {
    found.leftTop = run.Extreme(run.LeftHalf(), -100);
    const CImageRect rect = run.ImageRect();
    const CImageRect rightPart = CImageRect::FromPoints(rect.TopSide().PointAt(716_fx), rect.BottomRight());
    found.upperRight = run.Extreme(rightPart, -60);
    run.PushRatio(DeltaY(found.upperRight, found.leftTop), run.Height() - 1_px);

    found.leftmost = run.Extreme(180);
    found.lowerRight = run.Extreme(rightPart, 60);
    found.lowerPiece = ContourOf(found.lowerRight);
    found.upperPiece = ContourOf(found.upperRight);
    found.pieces = run.CountContours(1_px);
    const bool leftJoinsLower = found.leftmost.SameContour(found.lowerRight);
    if (leftJoinsLower && found.pieces >= 3)
        return run.SecondWins(), true;
    // Three or more pieces were settled above, so this test decides for exactly two.
    if (!run.IsItalic() && leftJoinsLower && !found.leftmost.SameContour(found.upperRight) &&
        ContourHeight(found.upperPiece) < run.Height() * 307_fx && found.pieces >= 2)
        return run.SecondWins(), true;
    // In an image 40 pixels high the limit is just under 12 pixels, so heights of 11 above and 12
    // below pass. The gap must exceed a pixel: an upper piece ending in row 10 and a lower one
    // starting in row 12 pass, neighbouring rows do not.
    if (!leftJoinsLower && !found.leftTop.SameContour(found.upperRight) && found.pieces >= 3 &&
        !found.lowerRight.SameContour(found.upperRight) && ContourHeight(found.upperPiece) < run.Height() * 307_fx &&
        ContourHeight(found.lowerPiece) > run.Height() * 307_fx &&
        DeltaY(found.lowerPiece.ExtremePixel(-90), found.upperPiece.ExtremePixel(90)) > 1_px)
        return run.SecondWins(), true;
    return false;
}

}  // namespace Draveth::Rules
