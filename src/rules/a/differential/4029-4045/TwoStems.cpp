/*
 * Decides between the two readings of a letter by the shape of its contours, where true means the
 * first reading wins. The entry point compares the contours at the two upper corners: a shared
 * contour goes to the joined test, two different ones to the separate test. Both are chains of
 * early returns, so a later check may rely on what earlier ones ruled out. Most missing stretches
 * or hits count for the first reading, and the second has to pass a whole chain or match a special
 * shape.
 */
#include "rules/a/differential/4029-4045/TwoStems.h"

namespace Draveth::Rules {

namespace {

// In italic type, a left contour that comes within a pixel of the corner where its left and its bottom tangent meet.
bool PassesTangentCorner(const CRuleRun& run, const CConnectedContour& left) {
    // A missing stretch or tangent means the corner is not passed, so the caller carries on with
    // its other tests.
    const auto leftSide = Between(left.ExtremePixel(130), left.ExtremePixel(-130));
    const auto bottom = Between(left.ExtremePixel(43), left.ExtremePixel(143));
    if (!leftSide || !bottom)
        return false;
    const CImageLine leftTangent = leftSide.VerticalTangent(102_fx);
    const CImageLine bottomTangent = bottom.HorizontalTangent(102_fx);
    if (!leftTangent.IsDefined() || !bottomTangent.IsDefined())
        return false;
    // The upright tangent supplies only the column and the level one only the row; together they
    // give a corner that need not lie on the contour.
    const CImagePoint corner = CImagePoint::Make(leftTangent.origin.X(), bottomTangent.origin.Y());
    return run.IsItalic() && Pixels(bottom.BoundingRect().Width()) > 3 * run.PenWidth() &&
           left.DistanceToPoint(corner) < 1024_fx;
}

}  // namespace

bool SeparateStemsReadFirst(const CRuleRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                            bool checksTangentCorner) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    // With a pen of 4 pixels, the right contour must be wider than 8. Rows grow downward, so the
    // smaller Y means higher up.
    if (Pixels(ContourOf(upperRight).ContourWidth()) > pen + pen &&
        run.Extreme(170).Y() < rect.PointAtFraction(0_fx, 890_fx).Y())
        return true;
    const CFixedNumber size = Min(run.LetterHeight(), Width(rect));
    // This is a twentieth of the smaller dimension: for a size of 40 pixels it is 2, and the limit
    // of four times that below is 8.
    const CFixedNumber near = size / 20480_fx;
    const auto left = ContourOf(upperLeft);
    if (checksTangentCorner && PassesTangentCorner(run, left))
        return false;

    const auto foot = left.ExtremePixel(80);
    const auto rightLow = ContourOf(upperRight).ExtremePixelInRect(175, rect.BottomHalf());
    // Finding no pixel here settles nothing; the tests after this block still decide.
    if (rightLow) {
        if (left.OuterRect().right - upperLeft.X() < rightLow.X() - foot.X())
            return true;
        const auto leftLow = left.ExtremePixelInRect(-15, rect.BottomHalf());
        if (leftLow && Distance(leftLow, rightLow) < 4 * near) {
            if (run.IsItalic())
                return true;
            const auto lowerLeft = run.Extreme(150);
            const auto upperRightOfAll = run.Extreme(-145);
            // Only upright type gets here. If the columns are not in this order, there is no
            // verdict yet and the checks below go on.
            if (upperRightOfAll.X() > lowerLeft.X())
                return false;
        }
    }
    if (Pixels(rect.PointAtFraction(1024_fx, 1024_fx).Y() - foot.Y()) > 2048_fx)
        return true;
    const auto leftSide = Between(foot, upperLeft);
    if (!leftSide)
        return true;
    const auto lowerLeft = leftSide.ExtremePixel(150);
    const auto leftMiddle = leftSide.ExtremePixel(115);
    if (Distance(lowerLeft, leftMiddle) > pen)
        return true;
    // This check and the next keep the end points distinct, which the two lines built further down
    // require.
    if (lowerLeft.Point() == foot.Point())
        return true;
    if (leftMiddle.Point() == upperLeft.Point())
        return true;
    const auto lowerRight = run.Extreme(30);
    if (Between(lowerRight, foot) && Pixels(lowerRight.X() - Between(lowerRight, foot).ExtremePixel(55).X()) > pen)
        return true;
    const auto leftExit = run.Exit(rect.PointAtFraction(0_fx, 512_fx), 0);
    if (!leftExit)
        return true;
    const auto nextHit = run.Hit(leftExit, 0);
    if (!nextHit)
        return true;
    const CFixedNumber height = Height(rect);
    // In an image 40 pixels high, the gap must be under about 18 pixels and the next contour
    // taller than about 34.
    if (Pixels(nextHit.X() - leftExit.X()) / height < 460_fx &&
        Pixels(ContourOf(nextHit).BoundingRect().Height()) / height > 870_fx && !leftExit.SameContour(nextHit))
        return true;
    const CImageLine footLine = CImageLine::FromDistinctPoints(foot.Point(), lowerLeft.Point());
    if (!AngleInSector(footLine.direction, 90, 190))
        return true;
    const auto middleRight = ContourOf(leftMiddle).ExtremePixel(30);
    // The same kind of ratio, written as a product: at a height of 40, under 20 pixels across and
    // over about 28 tall.
    if (Pixels(middleRight.X() - leftMiddle.X()) < 512_fx * height &&
        Pixels(ContourOf(nextHit).BoundingRect().Height()) > 716_fx * height)
        return true;
    const CImageLine sideLine = CImageLine::FromDistinctPoints(upperLeft.Point(), leftMiddle.Point());
    // The second reading wins here only if the side line also falls within this narrow sector.
    return !AngleInSector(sideLine.direction, 77, 90);
}

// Handles both corners on one contour by measuring the left side, the bottom and the right side in
// turn; a side that cannot be traced gives the first reading.
bool JoinedStemsReadFirst(const CRuleRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto bottomHit = run.Hit(rect.PointAtFraction(512_fx, 1024_fx), -90);
    const auto leftHigh = run.Hit(rect.PointAtFraction(0_fx, 378_fx), 0);
    const auto leftLow = run.Hit(rect.PointAtFraction(0_fx, 788_fx), 0);
    const auto leftSide = Between(leftLow, leftHigh);
    if (!leftSide)
        return true;
    const auto bottomToLeft = Between(bottomHit, leftHigh);
    if (!bottomToLeft)
        return true;
    const int leftColumn = leftSide.VerticalTangent(512_fx).origin.x;
    const auto lowestLeft = bottomToLeft.ExtremePixelInRect(177, rect.BottomHalf().BottomHalf());
    if (!lowestLeft)
        return true;
    // The one early verdict for the second reading: the lowest left pixel sticks out more than 1.5
    // pixels beyond the side, while the bottom hit is less than 2 pixels below it.
    if (Pixels(leftColumn - lowestLeft.X()) > 1536_fx * 1024_fx && Pixels(bottomHit.Y() - lowestLeft.Y()) < 2048_fx)
        return false;
    const auto lowerRight = run.Extreme(35);
    const auto lowerLeft = run.Extreme(110);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (!bottom)
        return true;
    const auto bottomLeft = Between(bottom.ExtremePixel(65), lowerLeft);
    if (!bottomLeft)
        return true;
    if (Pixels(lowerLeft.X() - leftColumn) > 2 * 1_px)
        return true;
    const int bottomRow = rect.PointAtFraction(0_fx, 1024_fx).Y();
    // Looks upward from the image's bottom row in the left side's column; more than three pixels
    // of open space there gives the first reading.
    const auto underLeft = run.Hit(CImagePoint::Make(leftColumn, bottomRow), -90);
    if (Pixels(bottomRow - underLeft.Y()) > 3 * 1_px)
        return true;
    const auto rightHigh = run.Exit(rect.PointAtFraction(1024_fx, 307_fx), 180);
    const auto rightLow = run.Exit(rect.PointAtFraction(1024_fx, 614_fx), 180);
    const auto rightSide = Between(rightLow, rightHigh);
    if (!rightSide)
        return true;
    const int rightColumn = rightSide.VerticalTangent(512_fx).origin.x;
    const auto bottomLeftTop = bottomLeft.ExtremePixel(-87);
    const auto overBottom = run.ContourPixelNear(bottomLeftTop.Point(), -90);
    const CFixedNumber bottomThickness = Pixels(bottomLeftTop.Y() - overBottom.Y());
    if (Pixels(rightColumn - leftColumn) < 1536_fx * run.PenWidth())
        return true;
    // The second reading needs all three at once. With a pen of 5 pixels, the thickness must stay
    // under about 4, and the contour two pixels back must lie higher.
    return !(Pixels(Abs(rightColumn - bottomLeftTop.X())) < 2 * 1_px && bottomThickness < 819_fx * run.PenWidth() &&
             overBottom.Y() > overBottom.Prev(2).Y());
}

bool StemsReadFirst(const CRuleRun& run, bool checksTangentCorner) {
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    if (upperLeft.SameContour(upperRight))
        return JoinedStemsReadFirst(run);
    return SeparateStemsReadFirst(run, upperLeft, upperRight, checksTangentCorner);
}

}  // namespace Draveth::Rules
