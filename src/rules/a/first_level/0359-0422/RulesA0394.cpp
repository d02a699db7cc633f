// A tall, narrow letter in one piece without holes, standing on the line: its top and sides plain, and the strokes
// that rays meet across the middle and the lower part shaped as a single stroke whose foot may turn to the right.
// An image that passes every test is approved; the rule never rejects.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// An angle as a share of a half turn.
CFixedNumber AngleRatio(int degrees) {
    return Pixels(NormalizeAngle(degrees)) / Pixels(180);
}

/// The stroke that rays from the left meet at three fifths and seven tenths of the height, and the foot below it.
/// It ends in a decision or goes on.
CDecision TestLowerStrokes(const CFirstLevelRun& run, const CImageView& work, const CSingleContourPart& leftSide) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const CImageLine rayHigher = {box.LeftSide().PointAt(614_fx), 0};
    const CImageLine rayLower = {box.LeftSide().PointAt(716_fx), 0};
    const CContourPixel higherIn = work.Hit(rayHigher);
    const CContourPixel higherOut = work.Exit(rayHigher);
    const CContourPixel lowerIn = work.Hit(rayLower);
    const CContourPixel lowerOut = work.Exit(rayLower);
    // Never true, `!higherOut`, `!lowerOut`: a ray that meets ink leaves it again, as the frame keeps paper round it.
    if (!higherIn || !higherOut || !lowerIn || !lowerOut)
        return GoOn;
    if (FromRight(box, higherOut) / Width(box) > 585_fx)
        return DontKnow();
    const CSingleContourPart higher = Between(higherIn, higherOut);
    const CSingleContourPart lower = Between(lowerOut, lowerIn);
    if (!higher || !lower)
        return GoOn;

    const CFixedNumber higherTipLeft = higher.ConcavityDepth(180, Bend::Right);
    const CFixedNumber higherTipRight = higher.ConcavityDepth(0, Bend::Right);
    const CFixedNumber lowerTipLeft = lower.ConcavityDepth(180, Bend::Right);
    const CFixedNumber lowerTipRight = lower.ConcavityDepth(0, Bend::Right);
    const CContourPixel higherTipRightPixel = higher.ConcavityPixel(0, Bend::Right);
    const CContourPixel higherTipLeftPixel = higher.ConcavityPixel(180, Bend::Right);
    const CContourPixel lowerTipRightPixel = lower.ConcavityPixel(0, Bend::Right);
    const CContourPixel lowerTipLeftPixel = lower.ConcavityPixel(180, Bend::Right);
    if (higherTipRight > higherTipLeft)
        return DontKnow();
    if (higherTipLeft == 0_fx)
        return DontKnow();

    const CContourPixel shoulder = higher.ExtremePixel(-40);
    const CContourPixel backOfNeck = higher.ExtremePixel(-170);
    const CSingleContourPart neck = Between(backOfNeck, shoulder);
    const CPlace shoulderPlace = shoulder;
    const CPlace backOfNeckPlace = backOfNeck;
    const CFixedNumber neckSlope =
        backOfNeckPlace == shoulderPlace ? 0_fx : AngleRatio(0 - Segment(backOfNeckPlace, shoulderPlace).Direction());

    const CImageLine diagonal = CImageLine::FromDistinctPoints(CPlace(run.Extreme(50)), CPlace(run.Extreme(-50)));
    if (diagonal.IsDefined() && AngleInSector(diagonal.Direction(), -91, 89) && lowerTipRight > 0_fx &&
        (lowerTipLeft - lowerTipRight) / pen > 409_fx && neckSlope < 51_fx)
        return DontKnow();
    if (higher.ConcavityDepth(0, Bend::Left) / width > 174_fx)
        return DontKnow();
    if (lower.ConcavityDepth(0, Bend::Left) / width > 174_fx)
        return DontKnow();
    const CContourPixel lowerBayRight = lower.ConcavityPixel(0, Bend::Left);
    const CContourPixel lowerBayLeft = lower.ConcavityPixel(180, Bend::Left);
    if (lowerBayRight && lowerBayLeft && Abs(DeltaY(lowerBayRight, lowerBayLeft)) <= 1_px &&
        DeltaX(lowerBayLeft, lowerBayRight) + 1_px < 716_fx * pen)
        return DontKnow();
    if (higherTipLeft < 2_px) {
        if (lowerTipRight == 0_fx)
            return DontKnow();
        if (lower.ConcavityCount(0, 0_fx, Bend::Right) > 1)
            return DontKnow();
        // Never without its pixel: the right tip was required deeper than nothing just above, and such a tip has one.
        if (lowerTipRightPixel && FromBottom(box, lowerTipRightPixel) / Height(box) > 153_fx)
            return DontKnow();
    }
    // Never false for the higher left tip: one of no depth has ended the rule above, and no depth is below nothing.
    if (lowerTipLeft == 0_fx && lowerTipRight > 1_px && higherTipLeft > 0_fx)
        return DontKnow();

    if (lowerTipLeft != 0_fx && lowerTipRight >= 174_fx * pen) {
        if (DeltaX(lower.ExtremePixel(180), higher.ExtremePixel(180)) / width > 368_fx)
            return DontKnow();
        if (lowerTipRight > 1_px && lowerTipRight <= higherTipRight && neck && neckSlope < 92_fx &&
            higherTipRight == higherTipLeft)
            return DontKnow();
        if (Abs(lowerTipLeft - lowerTipRight) / (width - 1_px) > 296_fx)
            return DontKnow();
        if (neck) {
            // Never without the left tip's pixel: a higher stroke without a left tip has been turned away above.
            const CFixedNumber higherTipSpread = Abs(higherTipLeft - higherTipRight) / width;
            if (higherTipLeftPixel && higherTipRightPixel && neckSlope < 77_fx &&
                (higherTipSpread < 102_fx || higherTipRight > 460_fx * pen) &&
                Abs(DeltaY(higherTipRightPixel, higherTipLeftPixel)) < 102_fx * Height(box) &&
                DeltaX(higherTipRightPixel, lowerOut) >= 1_px)
                return DontKnow();
        }
        const CPlace footTip = lower.ExtremePixel(3);
        const CPlace aboveFoot = work.Exit(footTip, -90);
        const CImagePoint belowTopOfFoot = CImagePoint::Make(aboveFoot.X(), aboveFoot.Y() - 1);
        CImagePoint footMiddle = CImagePoint::Make(Segment(footTip, aboveFoot).Midpoint().X(),
                                                   Segment(footTip, belowTopOfFoot).Midpoint().Y());
        if (!run.IsBlackAt(footMiddle))
            footMiddle = Segment(footTip, aboveFoot).Midpoint();
        // Never without its pixel: this branch is only taken with a left tip deeper than nothing, which has one.
        if (lowerTipLeftPixel && Abs(DeltaY(lowerTipLeftPixel, footMiddle)) > 716_fx * pen)
            return DontKnow();
        return GoOn;
    }
    if ((lowerTipLeft + lowerTipRight) / width > 199_fx)
        return DontKnow();
    if (FromRight(box, lower.ExtremePixel(40)) / width > 348_fx)
        return DontKnow();
    if (neck) {
        if (FromRight(box, neck.ExtremePixel(0)) / width > 327_fx)
            return DontKnow();
        if (neckSlope > 81_fx)
            return DontKnow();
        if (leftSide) {
            const CFixedNumber leftBay = leftSide.ConcavityDepth(-90, Bend::Left) / Height(box);
            // Never false, `neckSlope < 81_fx`: a steeper neck has ended the rule above, and no whole degree comes to
            // exactly this share of a half turn.
            if (neckSlope < 81_fx && leftBay > 71_fx)
                return DontKnow();
        }
        if (neck.ConcavityDepth(-90, Bend::Right) / Height(box) > 71_fx)
            return DontKnow();
    }
    return GoOn;
}

/// The size, place and proportions of the image, and its holes and pieces.
CDecision TestSizeAndPlace(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber letterHeight = run.LetterHeight();
    const int baseRow = run.BaseRow();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();

    if (work.OuterContours().LargestContour().HasHoleLargerThan(1_px))
        return DontKnow();
    if (work.RasterHeight() < 614_fx * letterHeight)
        return DontKnow();
    if (Pixels(baseRow - box.top) / letterHeight < 701_fx)
        return DontKnow();
    const CFixedNumber breadth = width / Pixels(box.bottom - box.top + box.right - box.left);
    if (breadth < 92_fx)
        return DontKnow();
    if (breadth > 523_fx)
        return DontKnow();
    const CFixedNumber descent = Pixels(box.bottom - baseRow) / run.RasterHeight();
    if (Abs(descent) > 225_fx)
        return DontKnow();
    if (work.RasterHeight() > 1536_fx * letterHeight && descent > 174_fx)
        return DontKnow();
    if (work.CountContours(2_px) >= 2)
        return DontKnow();
    const CContourPixel leftOfFoot = run.Extreme(run.Rows(624_fx, 747_fx), 180);
    if (!leftOfFoot)
        return DontKnow();
    if (FromLeft(box, leftOfFoot) < 2_px)
        return DontKnow();
    CMultipleContourParts holes = work.AllContours();
    holes.KeepInnerContours();
    if (holes && holes.LargestContour().ContourDiameter().LengthFixed() > 153_fx * height)
        return DontKnow();
    const CConnectedContour topmost = work.OuterContours().TopmostContour();
    const CConnectedContour lowest = work.OuterContours().BottommostContour();
    if (!topmost.SameContour(lowest)) {
        if (topmost.DistanceToWholeContour(lowest).LengthFixed() / height > 81_fx)
            return DontKnow();
        const CFixedNumber lowestAspect = Pixels(lowest.ContourHeight()) / Pixels(lowest.ContourWidth());
        if (614_fx <= lowestAspect && lowestAspect <= 1433_fx)
            return DontKnow();
    }
    const CContourPixel rightOfTop = run.Extreme(run.Rows(0_fx, 204_fx), 0);
    if (FromRight(box, rightOfTop) / width > 614_fx)
        return DontKnow();
    return GoOn;
}

/// The stroke that rays across the middle meet, from one side to the other.
CDecision TestMiddleStroke(const CFirstLevelRun& run, const CImageView& work, const CSingleContourPart& top) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CContourPixel fromLeft = work.Hit(box.LeftSide().PointAt(491_fx), 0);
    const CContourPixel fromRight = work.Hit(box.RightSide().PointAt(491_fx), 180);
    // Never true, `!fromRight`: both rays run along the same row, which the ray from the left found ink in.
    if (!fromLeft || !fromRight)
        return GoOn;
    const CSingleContourPart middle = Between(fromLeft, fromRight);
    if (!middle)
        return GoOn;
    const CContourPixel bayRight = middle.ConcavityPixel(0, Bend::Left);
    const CContourPixel bayLeft = middle.ConcavityPixel(180, Bend::Left);
    const CContourPixel tipRight = middle.ConcavityPixel(0, Bend::Right);
    const CContourPixel tipLeft = middle.ConcavityPixel(180, Bend::Right);

    if (bayRight && bayLeft && tipRight && tipLeft && DeltaY(tipLeft, tipRight) > 2_px &&
        DeltaX(bayLeft, bayRight) + 1_px < 880_fx * pen)
        return DontKnow();
    if (middle.ConcavityDepth(-90, Bend::Left) > 0_fx && AngleRatio(0 - top.Direction()) < 51_fx) {
        const CContourPixel lowLeft = run.Extreme(run.Rows(716_fx, 1024_fx), 180);
        const CContourPixel highLeft = run.Extreme(run.TopHalf(), 180);
        if (DeltaX(lowLeft, highLeft) > 1_px)
            return DontKnow();
    }
    // Never without the right tip's pixel: the tip is deeper than nothing, so it has one.
    if (middle.ConcavityDepth(0, Bend::Right) > 0_fx && tipRight && tipLeft &&
        AngleRatio(0 - top.Direction()) < 92_fx && FromRight(box, tipRight) < 4_px) {
        const CContourPixel rightOfMiddle = run.Extreme(run.Rows(409_fx, 614_fx), 0);
        if (DeltaX(tipRight, rightOfMiddle) >= 1_px && Abs(DeltaY(tipLeft, tipRight)) <= 2_px) {
            const CContourPixel leftOfMiddle = middle.ExtremePixel(-170);
            if (FromTop(box, leftOfMiddle) / Height(box) < 102_fx)
                return DontKnow();
        }
    }
    if (tipRight && middle.ConcavityDepth(0, Bend::Right) > 1_px) {
        const int opening = middle.ConcavityOpening(0, Bend::Right);
        if (Pixels(opening) > 1_px && Pixels(opening) < pen && FromTop(box, tipRight) / Height(box) > 102_fx)
            return DontKnow();
    }
    return GoOn;
}

/// The left stroke between rays at a third and seven tenths of the height. Whatever passes is approved.
CDecision TestLeftStroke(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CImageRect band = run.Rows(204_fx, 819_fx);
    const CContourPixel highRight = work.Extreme(band, -80);
    const CContourPixel lowRight = work.Extreme(band, 80);
    const CContourPixel highLeft = work.Hit(box.LeftSide().PointAt(358_fx), 0);
    const CContourPixel lowLeft = work.Hit(box.LeftSide().PointAt(716_fx), 0);
    // Never true, `!lowRight`: it is searched for in the same band as the high right pixel, among the same pixels.
    if (!highRight || !lowRight || !highLeft || !lowLeft)
        return Approved();
    const CSingleContourPart leftEdge = Between(lowLeft, highLeft);
    const CSingleContourPart rightEdge = Between(highRight, lowRight);
    if (leftEdge && leftEdge.ConcavityDepth(180, Bend::Right) > 0_fx &&
        Pixels(leftEdge.ConcavityOpening(180, Bend::Right)) / Height(box) > 102_fx &&
        leftEdge.ConcavityCount(180, 0_fx, Bend::Right) < 2 && FromLeft(box, leftEdge.ExtremePixel(180)) == 1_px &&
        leftEdge.ConcavityDepth(-90, Bend::Left) == 0_fx)
        return DontKnow();
    if (!rightEdge || !leftEdge)
        return Approved();
    const CContourPixel leftBay = leftEdge.ConcavityPixel(0, Bend::Left);
    const CContourPixel rightTip = rightEdge.ConcavityPixel(0, Bend::Right);
    if (!rightTip || !leftBay)
        return Approved();
    if (!(rightEdge.ConcavityDepth(0, Bend::Right) > 1_px))
        return Approved();
    if (Abs(DeltaY(leftBay, rightTip)) < 3_px)
        return DontKnow();
    return Approved();
}

/// Whether the image passes every test, on a copy of the character.
CDecision RuleA395(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    if (const CDecision end = TestSizeAndPlace(run, work))
        return end;

    const CContourPixel upperLeft = run.Extreme(-160);
    const CContourPixel lowerLeft = run.Extreme(140);
    const CContourPixel lowerRight = run.Extreme(46);
    const CContourPixel upperRight = run.Extreme(-65);
    if (FromBottom(box, lowerRight) / height > 153_fx)
        return DontKnow();
    const CFixedNumber leftFootLift = FromBottom(box, lowerLeft) / height;
    const CFixedNumber leftFootIn = FromLeft(box, lowerLeft) / width;
    if (leftFootLift > 153_fx)
        return DontKnow();
    if (leftFootIn > 747_fx)
        return DontKnow();
    if (DeltaX(upperRight, lowerRight) / width > 117_fx)
        return DontKnow();
    const CContourPixel topLeft = run.Extreme(-120);
    const CContourPixel highestLeft = run.Extreme(run.TopHalf(), -170);
    const CSingleContourPart topCorner = Between(highestLeft, topLeft);
    if (topCorner && Pixels(topCorner.ConcavityOpening(0, Bend::Left)) / height > 107_fx)
        return DontKnow();
    const CSingleContourPart rightSide = Between(upperRight, lowerRight);
    const CSingleContourPart leftSide = Between(lowerLeft, upperLeft);
    const CSingleContourPart bottom = Between(lowerRight, lowerLeft);
    const CSingleContourPart top = Between(upperLeft, upperRight);
    if (!top)
        return DontKnow();
    if (top.ConcavityDepth(90, Bend::Left) / height > 81_fx)
        return DontKnow();
    const CPlace lowerOnLeft = run.Extreme(run.Rows(563_fx, 768_fx), 160);
    const CFixedNumber nearLeft = 768_fx * pen < 3_px ? 768_fx * pen : 3_px;
    if (FromLeft(box, lowerOnLeft) < nearLeft && AngleRatio(0 - top.Direction()) < 51_fx) {
        const CPlace rightOfTop = run.Extreme(run.Rows(0_fx, 153_fx), 0);
        if (FromRight(box, rightOfTop) < 2_px)
            return DontKnow();
    }
    if (bottom) {
        if (bottom.ConcavityDepth(-90, Bend::Left) / height > 92_fx)
            return DontKnow();
        if (Pixels(bottom.Length()) >= pen && Abs(AngleRatio(bottom.Direction())) < 927_fx)
            return DontKnow();
    }
    if (rightSide) {
        if (rightSide.ConcavityDepth(180, Bend::Left) / width > 245_fx)
            return DontKnow();
        Check(pen != 0_fx);
        if (rightSide.ConcavityDepth(0, Bend::Right) / pen > 686_fx)
            return DontKnow();
        const CFixedNumber slope = AngleRatio(rightSide.Direction());
        if (slope < 389_fx || slope > 552_fx)
            return DontKnow();
    }
    if (leftSide) {
        if (leftSide.ConcavityCount(0, 204_fx * width, Bend::Left) > 1)
            return DontKnow();
        if (leftSide.ConcavityDepth(0, Bend::Left) / work.RasterWidth() >= 512_fx)
            return DontKnow();
        if (leftSide.ConcavityCount(-90, 204_fx * Height(box), Bend::Left) > 1)
            return DontKnow();
    }

    if (const CDecision end = TestMiddleStroke(run, work, top))
        return end;
    if (const CDecision end = TestLowerStrokes(run, work, leftSide))
        return end;
    return TestLeftStroke(run, work);
}

}  // namespace

CDecision RuleA394(CFirstLevelRun& run) {
    return RuleA395(run, run.WorkCopy());
}

}  // namespace Draveth::Rules
