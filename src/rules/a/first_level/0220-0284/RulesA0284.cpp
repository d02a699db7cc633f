// Two arms rising from a stem, with one deep notch between them at the top. After the proportions, a copy of the
// character is mended: a small piece at the upper right is joined to the outline, and a thin closure over a hole
// under the top is cut open. On the outline that remains, a top with one deep notch, two tall sides and a low bottom
// are sought; where they are not found the rule says nothing. The sides, the stroke in the notch and the places of
// the notch's bottom and of two side points are then tested.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// A small piece at the upper right that lies close to the right of the main outline's top is joined to it.
void JoinUpperRightPiece(const CFirstLevelRun& run, CImageView& work, const CConnectedContour& piece,
                         const CConnectedContour& body) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = Height(box);
    const auto bodyRight = Between(body.ExtremePixel(-70), body.ExtremePixel(10));
    // Never true for the piece: it is the contour of a pixel, which ContourOf refuses unless defined.
    if (!piece || !bodyRight)
        return;
    if (Height(piece.BoundingRect()) >= 512_fx * height || Width(piece.BoundingRect()) >= 512_fx * height)
        return;
    if (bodyRight.SameContour(piece))
        return;
    const CContourPixel pieceLowerLeft = piece.ExtremePixel(130);
    const CContourPixel bodyNearest = bodyRight.NearestPixel(pieceLowerLeft.Point());
    const CImageSegment join = Segment(pieceLowerLeft, bodyNearest);
    if (join.LengthFixed() < 215_fx * Width(box))
        work.Image()->DrawSegment(join, 307_fx * run.PenWidth());
}

/// Where the top of the outline and a hole under it in the middle come closer than half a pen, the ink between them
/// is erased in a copy, which is kept only when its frame is still the outline's box.
void OpenClosureUnderTop(const CFirstLevelRun& run, CImageView& work, const CConnectedContour& body) {
    const CImageRect box = run.ImageRect();
    const CConnectedContour hole = body.LargestChildContourInRect(box.SubRect(153_fx, 0_fx, 890_fx, 665_fx));
    if (!hole)
        return;
    const int middle = box.Center().X();
    const int holeMiddle = hole.BoundingRect().Center().X();
    if (Pixels(Abs(holeMiddle - middle)) >= 133_fx * Width(box))
        return;
    if (ContourHeight(hole) <= 1_px)
        return;
    const auto bodyTop = Between(body.ExtremePixel(-110), body.ExtremePixel(-70));
    const auto holeTop = Between(hole.ExtremePixel(30), hole.ExtremePixel(150));
    if (!bodyTop || !holeTop)
        return;
    const CImageSegment closure = bodyTop.DistanceTo(holeTop);
    CImageView opened = work.Copy();
    if (closure.LengthFixed() < 512_fx * run.PenWidth())
        opened.Image()->EraseRect(closure.BoundingRect());
    if (opened.Frame() == body.BoundingRect())
        work = opened;
}

}  // namespace

// Two arms over a stem, seen on a mended copy of the character. Where the shape is not found, or its last reference
// points are missing or out of place, the rule ends without a decision, which leaves the same state as "don't know".
CDecision RuleA284(CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const int baseRow = run.BaseRow();
    const CFixedNumber letterHeight = run.LetterHeight();
    if (height < 788_fx * width)
        return DontKnow();
    // Never true: the check above keeps the width at most 1024/788 (1.2995) heights, under 1331/1024 (1.2998).
    if (width > 1331_fx * height)
        return DontKnow();
    if (Pixels(baseRow - (box.bottom - 1)) > 307_fx * height)
        return DontKnow();
    if (Pixels((box.bottom - 1) - baseRow) > 307_fx * height)
        return DontKnow();
    if (height < 921_fx * letterHeight)
        return DontKnow();
    if (height > 2355_fx * letterHeight)
        return DontKnow();
    if (pen > 358_fx * width)
        return DontKnow();

    const CContourPixel leftTop = run.Extreme(-110);
    const CContourPixel rightTop = run.Extreme(-70);
    if (Pixels(CPlace(leftTop).X() - (box.left + 1)) > 153_fx * width &&
        Pixels((box.right - 1) - CPlace(rightTop).X()) > 102_fx * width)
        return DontKnow();
    const CContourPixel leftPartTop = run.Extreme(box.SubRect(0_fx, 0_fx, 440_fx, 1024_fx), -90);
    const CContourPixel rightPartTop = run.Extreme(box.SubRect(583_fx, 0_fx, 1024_fx, 1024_fx), -90);
    const CPlace rightPartTopPlace = rightPartTop;
    const CPlace leftPartTopPlace = leftPartTop;
    if (rightPartTopPlace.Y() - leftPartTopPlace.Y() > 2)
        return DontKnow();

    CImageView work = run.WorkCopy();
    const CConnectedContour upperRightPiece = ContourOf(work.Extreme(-50));
    const CConnectedContour body = ContourOf(work.Extreme(-135));
    JoinUpperRightPiece(run, work, upperRightPiece, body);
    OpenClosureUnderTop(run, work, body);

    const CConnectedContour outline = ContourOf(work.Extreme(-150));
    const CImageRect outlineBox = outline.BoundingRect();
    const auto top = Between(outline.ExtremePixel(-110), outline.ExtremePixel(-70));
    const CImageRect lowRows = outlineBox.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx);
    const CContourPixel lowerLeft = outline.ExtremePixelInRect(137, lowRows);
    const CContourPixel lowerRight = outline.ExtremePixelInRect(43, lowRows);
    const auto leftSide = Between(lowerLeft, outline.ExtremePixel(-165));
    const auto rightSide = Between(outline.ExtremePixel(-15), lowerRight);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (!top || !bottom || !leftSide || !rightSide)
        return DontKnow();
    if (Height(leftSide.BoundingRect()) <= 768_fx * height || Height(rightSide.BoundingRect()) <= 768_fx * height)
        return DontKnow();
    if (top.ConcavityDepth(90, Bend::Left) <= 215_fx * height)
        return DontKnow();
    if (top.ConcavityCount(90, 153_fx * height, Bend::Left) != 1)
        return DontKnow();
    if (Height(bottom.BoundingRect()) >= 102_fx * height)
        return DontKnow();

    if (work.CountContours(102_fx * width) > 1)
        return DontKnow();
    if (outline.HoleCount(102_fx * width) > 0)
        return DontKnow();
    if (leftSide.ConcavityDepth(180, Bend::Right) > Max(307_fx * pen, 1_px))
        return DontKnow();
    if (rightSide.ConcavityDepth(0, Bend::Right) > Max(run.LineScale(), 307_fx * pen))
        return DontKnow();
    if (Width(bottom.BoundingRect()) > 716_fx * width)
        return DontKnow();
    if (leftSide.ConcavityDepth(-90, Bend::Left) > Max(512_fx * pen, 1_px))
        return DontKnow();

    const CContourPixel lowLeft = work.Hit(run.RayFromLeft(921_fx));
    const CContourPixel lowRight = work.Hit(run.RayFromRight(921_fx));
    const CContourPixel higherLeft = work.Hit(run.RayFromLeft(727_fx));
    const CContourPixel higherRight = work.Hit(run.RayFromRight(727_fx));
    // Never true for the last three: each right ray crosses the row of a left one, and the outline's piece has ink
    // on every row from a quarter to three quarters down, as its left side spans over three quarters (checked above).
    if (!lowLeft || !lowRight || !higherLeft || !higherRight)
        return DontKnow();
    const int lowSpan = lowRight.X() - lowLeft.X();
    const int higherSpan = higherRight.X() - higherLeft.X();
    const CFixedNumber bottomWidth = Width(bottom.BoundingRect());
    if (bottomWidth < 1331_fx * pen && Pixels(higherSpan - lowSpan) > Max(563_fx * pen, 102_fx * width))
        return DontKnow();

    const CContourPixel notchSide = outline.ExtremePixelInRect(100, outlineBox.SubRect(0_fx, 0_fx, 1024_fx, 768_fx));
    const CContourPixel notchEdge = outline.NearestPixelWithDirection(notchSide.Point(), -90);
    const CContourPixel notchStrokeEnd = work.Exit(notchEdge.Point(), 0);
    const auto notch = Between(notchStrokeEnd, notchEdge);
    const CContourPixel notchBottom = top.ConcavityPixel(90, Bend::Left);

    // Never false for the bay: the top's bay is deeper than a fifth of the height (checked above), so it has a bottom.
    if (notch && notchBottom && Width(notch.BoundingRect()) < 2 * pen) {
        const CImageRect belowTop = outlineBox.SubRect(0_fx, 133_fx, 1024_fx, 1024_fx);
        const CContourPixel leftArmTop = outline.ExtremePixelInRect(-100, belowTop);
        const CContourPixel rightArmTop = outline.ExtremePixelInRect(-77, belowTop);
        const CContourPixel leftNearNotch = leftSide.NearestPixel(notchBottom.Point());
        const CContourPixel rightNearNotch = rightSide.NearestPixel(notchBottom.Point());
        const auto leftArm = Between(leftNearNotch, leftArmTop);
        const auto rightArm = Between(rightArmTop, rightNearNotch);
        if (leftArm && leftArm.ChordDeviationNeg() < 1740_fx && Pixels(higherSpan) > 174_fx * width &&
            Pixels(CPlace(outline.ExtremePixel(-110)).X() - (box.left + 1)) <= 112_fx * width) {
            const CImageLine leftArmLine = leftArm.FittedLine();
            const CContourPixel farthest = notch.ExtremePixel(NormalizeAngle(leftArmLine.direction - 90));
            if (PerpendicularOffset(farthest, leftArmLine) < Max(215_fx * pen, 1331_fx))
                return DontKnow();
        }
        if (leftArm && rightArm && Pixels(box.bottom - baseRow) > pen) {
            const CFixedNumber leftArmBay =
                leftArm.ConcavityDepth(NormalizeAngle(leftArm.FittedLine().direction + 87), Bend::Left);
            const CFixedNumber rightArmBay =
                rightArm.ConcavityDepth(NormalizeAngle(rightSide.FittedLine().direction + 93), Bend::Left);
            if (leftArmBay - rightArmBay > Max(307_fx * pen, 1331_fx))
                return DontKnow();
        }
        if (leftArm && rightArm &&
            leftArm.ChordDeviationNeg() - rightArm.ChordDeviationNeg() > Max(440_fx * pen, 1536_fx))
            return DontKnow();
    }

    if (notch && Height(notch.BoundingRect()) < 307_fx * height &&
        notch.ConcavityDepth(180, Bend::Right) > 89_fx * width) {
        if (FromRight(box, notch.ExtremePixel(65)) > 481_fx * width)
            return DontKnow();
    }
    if (leftSide.ConcavityDepth(0, Bend::Left) > 1_px && rightSide.ConcavityDepth(180, Bend::Left) < 1_px)
        return DontKnow();
    const CContourPixel leftBay = leftSide.ConcavityPixel(0, Bend::Left);
    const CContourPixel rightBay = rightSide.ConcavityPixel(180, Bend::Left);
    if (leftBay && rightBay && notch && notch.ConcavityDepth(180, Bend::Right) > pen &&
        Pixels(rightBay.Y() - leftBay.Y()) > Min(pen, 102_fx * height)) {
        const int bayShift = rightBay.X() - leftBay.X();
        if (Pixels(box.bottom - baseRow) > pen && Pixels(bayShift) < 716_fx * pen)
            return DontKnow();
        if (Pixels(bayShift) < -1_px)
            return DontKnow();
    }
    if (notch && notch.ConcavityDepth(0, Bend::Right) > 102_fx * width &&
        CPlace(notch.ExtremePixel(110)).X() - notch.BoundingRect().left >= 1 &&
        top.ConcavityDepth(90, Bend::Left) > 563_fx * height)
        return DontKnow();

    const int leftSlant =
        NormalizeAngle(Segment(box.PointAtFraction(0_fx, 0_fx), box.PointAtFraction(512_fx, 1024_fx)).Direction() - 83);
    const CContourPixel leftPoint = leftSide.ExtremePixel(leftSlant);
    const int rightSlant = NormalizeAngle(
        Segment(box.PointAtFraction(512_fx, 1024_fx), box.PointAtFraction(1024_fx, 0_fx)).Direction() - 97);
    const CContourPixel rightPoint = rightSide.ExtremePixel(rightSlant);

    if (Abs(leftSide.ChordDeviationPos() - rightSide.ChordDeviationPos()) > Max(pen, 102_fx * width))
        return DontKnow();
    if (Abs(leftSide.ChordDeviationNeg() - rightSide.ChordDeviationNeg()) > 512_fx * pen)
        return DontKnow();
    if (leftSide.ChordDeviationNeg() > 215_fx * width)
        return DontKnow();

    // Never true: the top's bay is deeper than a fifth of the height (checked above), so it has a bottom, and a
    // stretch always has its extremes.
    if (!notchBottom || !leftPoint || !rightPoint)
        return DontKnow();
    if (Pixels(Abs(notchBottom.X() - box.PointAtFraction(563_fx, 0_fx).X())) >= 133_fx * width)
        return DontKnow();
    if (Pixels((box.bottom - 1) - notchBottom.Y()) <= Min(399_fx * height, 3 * pen))
        return DontKnow();
    if (Pixels(Abs(rightPoint.Y() - leftPoint.Y())) >= 307_fx * height)
        return DontKnow();

    if (DeltaX(rightPoint, leftPoint) > 440_fx * width)
        return DontKnow();
    if (bottomWidth < 1331_fx * pen && DeltaY(notchBottom, rightPoint) > 51_fx * height)
        return DontKnow();
    if (Pixels(leftPoint.Y() - (box.top + 1)) < 1536_fx * pen)
        return DontKnow();
    if (Pixels(leftPoint.X() - (box.left + 1)) > 563_fx * width)
        return DontKnow();
    return Approved();
}

}  // namespace Draveth::Rules
