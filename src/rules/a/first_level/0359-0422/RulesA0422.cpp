// Two arms that rise to a level top with a deep bay between them, over a tail that may reach below the line. Small
// strokes that broke off are first joined to the body, and a thin wall between the bay and a hole under it is cut.
// The arms, the bay's floor and the tail are then measured against the slant of the image's right half.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// Joins a short stroke broken off at the top right, and one at the lower left, to the body.
CDecision JoinBrokenStrokes(const CFirstLevelRun& run, const CImageView& work, const CConnectedContour& topRight,
                            const CConnectedContour& body) {
    // Factors with _fx count in 1024ths, so 512_fx * height is half the height. Angles are in
    // degrees with 0 to the right and 90 down, so ExtremePixel(-70) is near the top, a little to
    // the right.
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();

    const CSingleContourPart bodyTopRight = Between(body.ExtremePixel(-70), body.ExtremePixel(10));
    // Never without the top right piece: the caller takes the contour of a pixel, which fails unless one was found.
    if (topRight && bodyTopRight && Height(topRight.BoundingRect()) < 512_fx * height &&
        Width(topRight.BoundingRect()) < 512_fx * height && !bodyTopRight.SameContour(topRight)) {
        // The bridge starts at the piece's lower end, angle 110, since that is the end that faces
        // the body.
        const CContourPixel strokeEnd = topRight.ExtremePixel(110);
        const CContourPixel nearestOnBody = bodyTopRight.NearestPixel(strokeEnd.Point());
        const CImageSegment firstBridge = Segment(strokeEnd, nearestOnBody);
        if (firstBridge.LengthFixed() < 174_fx * height)
            work.Image()->DrawSegment(firstBridge, 307_fx * pen);
    }

    // Looked up after the first bridge is drawn, so a piece that bridge has just joined counts as
    // body here.
    const CConnectedContour lowerLeft = ContourOf(work.Extreme(130));
    const CSingleContourPart bodyRight = Between(body.ExtremePixel(-10), body.ExtremePixel(170));
    const CSingleContourPart bodyBottom = Between(body.ExtremePixel(100), body.ExtremePixel(170));
    // Never without the lower left piece: it is the contour of a pixel, which fails unless one was found.
    if (lowerLeft && bodyRight && bodyBottom && Height(lowerLeft.BoundingRect()) < 512_fx * height &&
        Width(lowerLeft.BoundingRect()) < 665_fx * width && !bodyRight.SameContour(lowerLeft)) {
        const CContourPixel bodyEnd = bodyRight.ExtremePixel(110);
        const CContourPixel nearestOnStroke = lowerLeft.NearestPixel(bodyEnd.Point());
        const CImageSegment secondBridge = Segment(bodyEnd, nearestOnStroke);
        const CSingleContourPart tailEnd = Between(bodyBottom.ExtremePixel(-15), bodyBottom.ExtremePixel(-70));
        // Without this stretch there is no line to extend the tail along, so the rule gives up
        // instead of bridging blindly.
        if (!tailEnd)
            return DontKnow();
        const CImageLine tailLine = tailEnd.FittedLine();
        const CContourPixel tailExit = LastInkExitAlongRay(work, tailLine.OrientAlong(45));
        if (tailExit) {
            const CContourPixel strokeFar = lowerLeft.ExtremePixel(NormalizeAngle(-tailLine.direction));
            // The tail is prolonged along its own line. If its last ink lies within about 2.1 pens
            // of the stroke's far end, the rule ends before a bridge is drawn.
            if (Distance(tailExit, strokeFar) < 2150_fx * pen)
                return DontKnow();
        }
        // The larger limit wins, and one pixel of the gap is free. With a pen of 4 and a height of
        // 40 the limits are 3.5 and 4.4, so gaps shorter than about 5.4 pixels are bridged.
        const CFixedNumber bridgeLimit = Max(890_fx * pen, 112_fx * height);
        if (secondBridge.LengthFixed() - 1_px < bridgeLimit)
            work.Image()->DrawSegment(secondBridge, 337_fx * pen);
    }
    // GoOn tests as false in the caller's if, so the rule continues. A gap too wide to bridge also
    // ends here, with the pieces left apart.
    return GoOn;
}

/// Whether the bay reaches down near a centred hole under a level top, with the right arm's foot well inside.
bool HasWallOverHole(const CFirstLevelRun& run, const CImageView& work, const CConnectedContour& body,
                     const CConnectedContour& hole, const CSingleContourPart& bay) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    if (!hole || !bay)
        return false;
    if (!(bay.ConcavityDepth(180, Bend::Right) > 1_px))
        return false;
    const CPlace middle = run.PointAt(563_fx, 512_fx);
    const CImageRect holeBox = hole.BoundingRect();
    const int holeMiddle = (holeBox.left + holeBox.right) / 2;
    // With a width of 40 the reference point lies about 22 pixels in, and the hole's middle must
    // be less than 5.2 pixels from it.
    if (!(Abs(Pixels(holeMiddle - middle.X())) < 133_fx * width))
        return false;
    if (!(Pixels(hole.ContourHeight()) > 1_px))
        return false;
    const CImageRect topBand = body.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 307_fx);
    const CPlace topLeft = body.ExtremePixelInRect(-161, topBand);
    // Both upper corners must be level with the top. The one pixel minimum matters for images
    // lower than about 10 pixels, where a tenth of the height is less than a pixel.
    if (!(Pixels(topLeft.Y() - (box.top + 1)) <= Max(102_fx * height, 1_px)))
        return false;
    const CPlace topRight = body.ExtremePixelInRect(-19, topBand);
    if (!(Pixels(topRight.Y() - (box.top + 1)) <= Max(102_fx * height, 1_px)))
        return false;
    const CPlace lowRight = work.Extreme(61);
    // The lowest pixel towards the right must stay more than 0.35 of the width inside the right
    // edge, which is 14 pixels at a width of 40.
    return Pixels(box.right - 1 - lowRight.X()) > 358_fx * width;
}

/// The copy with the wall between the top of the image and a hole under the bay cut, where the cut leaves the
/// body's box as it was.
CImageView CutWallOverHole(const CFirstLevelRun& run, const CImageView& work, const CConnectedContour& body) {
    const CImageRect box = run.ImageRect();
    const CConnectedContour hole = body.LargestChildContourInRect(run.Region(153_fx, 0_fx, 890_fx, 665_fx));
    // The bay is the stretch from the left side's first ink at 0.3 of the height to the first ink
    // below the middle of the top. If either ray finds nothing there is no stretch, and
    // HasWallOverHole refuses.
    const CContourPixel leftOfBay = work.Hit(box.LeftSide().PointAt(307_fx), 0);
    const CContourPixel topOfBay = work.Hit(box.TopSide().PointAt(512_fx), 90);
    const CSingleContourPart bay = Between(leftOfBay, topOfBay);
    if (!HasWallOverHole(run, work, body, hole, bay))
        return work;
    const CSingleContourPart top = Between(body.ExtremePixel(-110), body.ExtremePixel(-70));
    const CSingleContourPart holeTop = Between(hole.ExtremePixel(30), hole.ExtremePixel(150));
    if (!top || !holeTop)
        return work;
    CImageSegment wall = top.ArcsBetween(holeTop);
    const CContourPixel holeNotch = holeTop.ConcavityPixel(-90, Bend::Left);
    // A notch in the hole's top is the better place to cut, but only where that top is broad: its
    // two nearly topmost pixels must lie more than 2 pixels apart.
    if (holeNotch && DeltaX(holeTop.ExtremePixel(-87), holeTop.ExtremePixel(-95)) > 2_px) {
        const CContourPixel nearestOnTop = top.NearestPixel(holeNotch.Point());
        wall = Segment(holeNotch, nearestOnTop);
    }
    const CImageView cut = work.Copy();
    // Only a wall under three quarters of a pen is cut, so under 3 pixels for a pen of 4. The
    // whole box round the segment is erased, so a slanted wall loses the ink beside it too.
    if (wall.LengthFixed() < 768_fx * run.PenWidth())
        cut.Image()->EraseRect(wall.BoundingRect());
    if (body.BoundingRect() == cut.Frame())
        return cut;
    return work;
}

}  // namespace

// Tests of size and position come first, then the strokes are joined and the wall is cut on a
// working image, and all later parts are measured on the result. Approval comes from one of three
// places: early for a clear shape, in the branch for a right arm with a marked bay, or after the
// last tests for a right arm without one. Anything that fails a screen ends as DontKnow.
CDecision RuleA422(CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const int baseRow = run.BaseRow();
    const CFixedNumber letterHeight = run.LetterHeight();
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();

    if (height < 788_fx * width)
        return DontKnow();
    // A width of 40 passes at a height of 34, where the limit is 41.1, but not at 33, where it is
    // 39.9.
    if (width > 1239_fx * height)
        return DontKnow();
    // The last ink row may end at most 0.21 of the height above the base row, or half the height
    // below it. With a base row of 50 and a height of 40, it must lie from 42 to 70.
    if (Pixels(baseRow - (box.bottom - 1)) > 215_fx * height)
        return DontKnow();
    if (Pixels(box.bottom - 1 - baseRow) > 512_fx * height)
        return DontKnow();
    if (height < 921_fx * letterHeight)
        return DontKnow();
    if (height > 2355_fx * letterHeight)
        return DontKnow();
    if (pen > 399_fx * width)
        return DontKnow();

    const CPlace upperLeft = run.Extreme(-117);
    const CContourPixel upperRight = run.Extreme(-63);
    // An upper left corner set well in from the edge is accepted only if the upper right one comes
    // within a tenth of the width of its own edge.
    if (Pixels(upperLeft.X() - (box.left + 1)) > 153_fx * width) {
        const CPlace upperRightPlace = upperRight;
        if (Pixels(box.right - 1 - upperRightPlace.X()) > 102_fx * width)
            return DontKnow();
    }
    const CContourPixel topOfLeft = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -90);
    const CContourPixel topOfRight = run.Extreme(run.Region(583_fx, 0_fx, 1024_fx, 1024_fx), -90);
    const CPlace rightTop = topOfRight;
    const CPlace leftTop = topOfLeft;
    // The test is one-sided: the right arm may start higher than the left by any amount, but not
    // more than 2 pixels lower.
    if (DeltaY(rightTop, leftTop) > 2_px)
        return DontKnow();

    CImageView work = run.WorkCopy();
    // Both contours are taken before any bridge is drawn. Where the two pixels belong to one
    // contour, the SameContour test keeps the first bridge from being drawn.
    const CConnectedContour topRightPiece = ContourOf(work.Extreme(-50));
    const CConnectedContour body = ContourOf(work.Extreme(-135));
    if (const CDecision end = JoinBrokenStrokes(run, work, topRightPiece, body))
        return end;
    // The cut has to come before the outline is traced: a hole opened into the bay deepens the bay
    // and no longer counts in the hole test below.
    work = CutWallOverHole(run, work, body);

    const CConnectedContour outline = ContourOf(work.Extreme(-150));
    const CImageRect outlineBox = outline.BoundingRect();
    const CSingleContourPart top = Between(outline.ExtremePixel(-110), outline.ExtremePixel(-70));
    const CImageRect lowBand = outlineBox.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx);
    const CContourPixel lowLeft = outline.ExtremePixelInRect(137, lowBand);
    const CContourPixel lowRight = outline.ExtremePixelInRect(43, lowBand);
    const CSingleContourPart leftArm = Between(lowLeft, outline.ExtremePixel(-165));
    const CSingleContourPart rightArm = Between(outline.ExtremePixel(-15), lowRight);
    // The top 0.15 of the box is left out so that the tip of the right arm is not taken for the
    // start of the tail.
    const CContourPixel rightBelowTop =
        outline.ExtremePixelInRect(-70, outlineBox.SubRect(0_fx, 153_fx, 1024_fx, 1024_fx));
    const CContourPixel tailLeft = outline.ExtremePixelInRect(180, outlineBox.SubRect(0_fx, 716_fx, 1024_fx, 1024_fx));
    const CContourPixel rightTurn = outline.NearestPixelWithDirection(CPlace(rightBelowTop), 90);
    const CSingleContourPart tail = Between(rightTurn, tailLeft);
    const CContourPixel leftAcross = work.Hit(box.LeftSide().PointAt(307_fx), 0);
    const CContourPixel rightAcross = work.Hit(box.RightSide().PointAt(307_fx), 180);
    const CSingleContourPart acrossBay = Between(rightAcross, leftAcross);
    const CSingleContourPart underside = Between(work.Extreme(57), work.Extreme(121));
    // For a 40 by 40 image the line goes 10 right and 40 up, about -76 degrees. Then slant - 90 is
    // -166, left and slightly up, and slant + 90 is 14, right and slightly down.
    const int slant = Segment(run.PointAt(768_fx, 1024_fx), run.PointAt(1024_fx, 0_fx)).Direction();
    const CContourPixel bayFloor = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();

    if (!top || !bayFloor || !acrossBay || !leftArm || !rightArm || !tail ||
        !(Height(leftArm.BoundingRect()) > 716_fx * height) || !(Height(rightArm.BoundingRect()) > 563_fx * height))
        return DontKnow();

    if (work.CountContours(102_fx * width) > 1)
        return DontKnow();
    if (outline.HoleCount(133_fx * width) > 0)
        return DontKnow();
    if (top.ConcavityDepth(90, Bend::Left) < 215_fx * height)
        return DontKnow();
    // The second limit is lower than the first on purpose of counting: at a height of 40 the main
    // bay needs 8.4 pixels, but a second one of about 6 already ends the rule.
    if (top.ConcavityCount(90, 153_fx * height, Bend::Left) != 1)
        return DontKnow();
    const CFixedNumber leftArmBay = leftArm.ConcavityDepth(0, Bend::Left);
    if (leftArmBay < Max(1_px, 307_fx * pen))
        return DontKnow();
    if (rightArm.ConcavityDepth(0, Bend::Right) > 102_fx * width)
        return DontKnow();
    if (leftArm.ConcavityDepth(-90, Bend::Left) > Max(pen, 133_fx * height))
        return DontKnow();
    if (tail.ConcavityDepth(-90, Bend::Left) > 102_fx * height)
        return DontKnow();
    const CImageRect lowerFrame = work.Frame().SubRect(0_fx, 307_fx, 1024_fx, 1024_fx);
    const CPlace alongSlant = work.Extreme(lowerFrame, NormalizeAngle(slant + 87));
    // With a slant of -76 the search angle is 11, so this is how far above the bottom the lower
    // part's rightmost ink sits.
    const CFixedNumber slantLift = Pixels(box.bottom - 1 - alongSlant.Y());
    const CContourPixel floorRight = LastInkExitAlongRay(work, {bayFloor.Point(), 0});
    const CSingleContourPart floorToRight = Between(bayFloor, floorRight);
    if (!floorToRight)
        return DontKnow();
    const CFixedNumber floorRightTip = floorToRight.ConcavityDepth(180, Bend::Right);
    const CContourPixel floorLeft = LastInkExitAlongRay(work, {bayFloor.Point(), 180});
    const CSingleContourPart floorToLeft = Between(floorLeft, bayFloor);
    if (!floorToLeft)
        return DontKnow();
    const CFixedNumber floorLeftTip = floorToLeft.ConcavityDepth(0, Bend::Right);

    // Never without either stretch from the floor: the rule has ended above where one is missing.
    if (floorToRight && floorToLeft && underside && slantLift < 440_fx * height &&
        Pixels(box.right - leftArm.BoundingRect().right) < Max(1331_fx * pen, 215_fx * width) &&
        underside.ConcavityDepth(-90, Bend::Left) < 102_fx * height &&
        acrossBay.ConcavityDepth(0, Bend::Right) < 153_fx * width && leftArmBay > 563_fx * (width - pen)) {
        // Inside this block a hollow in the tail ends the rule, but floor tips that are too deep
        // do not: those figures go on to the tests below.
        if (tail.ConcavityDepth(0, Bend::Right) > 1_px)
            return DontKnow();
        if (floorRightTip + floorLeftTip < 215_fx * width)
            return Approved();
    }

    const CFixedNumber rightArmBay = rightArm.ConcavityDepth(180, Bend::Left);
    const CFixedNumber leftArmTop = leftArm.ConcavityDepth(90, Bend::Left);
    const CFixedNumber depthThreshold = run.LineScale();
    // Every path through this branch returns, so the tests after it see only a right arm whose bay
    // is no deeper than the line's scale.
    if (rightArmBay > depthThreshold) {
        if (leftArmTop > Max(51_fx * width, depthThreshold))
            return DontKnow();
        const CContourPixel rightArmNotch = rightArm.ConcavityPixel(180, Bend::Left);
        // Never without the notch's pixel, here or below: the bay is deeper than the line's scale, a pixel at least.
        if (rightArmNotch && Pixels(rightArm.ConcavityOpening(180, Bend::Left)) > 215_fx * height &&
            Pixels(box.bottom - 1 - CPlace(rightArmNotch).Y()) > 307_fx * height)
            return DontKnow();
        // Never without the notch's pixel: as above.
        if (rightArmNotch && DeltaX(bayFloor, rightArmNotch) < pen * -512_fx)
            return DontKnow();
        const CPlace rightArmInner = rightArm.ExtremePixel(NormalizeAngle(slant - 90));
        const CPlace rightArmOuter = rightArm.ExtremePixel(NormalizeAngle(90 - slant));
        if (DeltaY(rightArmOuter, rightArmInner) > Max(pen, 102_fx * height) &&
            DeltaX(bayFloor, rightArmNotch) < 890_fx * pen)
            return DontKnow();
        if (Pixels(box.bottom - 1 - rightArmInner.Y()) > 307_fx * height)
            return DontKnow();
        const CPlace leftArmOuter = leftArm.ExtremePixel(NormalizeAngle(slant + 90));
        const CPlace leftArmInner = leftArm.ExtremePixel(NormalizeAngle(-90 - slant));
        if (DeltaY(leftArmOuter, leftArmInner) > Max(pen, 153_fx * height))
            return DontKnow();
        // The left arm must spread over at least 1.3 pens, which a plain upright stroke one pen
        // wide does not.
        if (Pixels(leftArm.BoundingRect().right - (box.left + 1)) < 1331_fx * pen)
            return DontKnow();
        if (acrossBay.ConcavityDepth(0, Bend::Right) > 215_fx * width)
            return DontKnow();
        if (Pixels(leftArm.ConcavityOpening(0, Bend::Left)) < 440_fx * height)
            return DontKnow();
        return Approved();
    }

    // At a slant of -76 this is the pixel furthest towards 76, the bottom end of the tail, which
    // must keep 0.3 of the width clear on its right.
    const CPlace acrossSlant = outline.ExtremePixel(NormalizeAngle(-slant));
    if (Pixels(box.right - 1 - acrossSlant.X()) < 307_fx * width)
        return DontKnow();
    // With a height of 40 the floor must lie 8.4 pixels above the bottom for a pen of 4, and 10.2
    // for a pen of 6, where the pen's limit takes over.
    if (Pixels(box.bottom - CPlace(bayFloor).Y()) < Max(215_fx * height, 1740_fx * pen))
        return DontKnow();
    const CPlace leftArmInner = leftArm.ExtremePixel(NormalizeAngle(-90 - slant));
    if (Pixels(leftArmInner.Y() - (box.top + 1)) < 215_fx * height)
        return DontKnow();
    const CContourPixel rightArmInner = rightArm.ExtremePixel(NormalizeAngle(slant - 90));
    const CContourPixel rightArmOuter = rightArm.ExtremePixel(NormalizeAngle(90 - slant));
    if (rightArmBay > 0_fx && DeltaY(rightArmOuter, rightArmInner) > Max(pen, 153_fx * height)) {
        const CSingleContourPart rightArmSide = Between(rightArmInner, rightArmOuter);
        if (rightArmSide.ConcavityDepth(0, Bend::Right) < 1_px)
            return DontKnow();
    }
    if (leftArmBay <= 66_fx * width)
        return DontKnow();
    // Half the pen as a count of contour steps: a pen of 6 pixels gives 3. The stretch then runs a
    // little past the floor's right exit.
    const int halfPen = FixedRound((512_fx * pen) / 1_px);
    const CContourPixel pastFloorRight = floorRight.Next(halfPen);
    const CSingleContourPart tailToFloor = Between(tail.FirstPixel(), pastFloorRight);
    if (tailToFloor) {
        const CImageLine tailAxis = tailToFloor.FittedLine();
        const CPlace tailOutside = tail.ExtremePixel(NormalizeAngle(tailAxis.direction - 90));
        // The sign makes this one-sided: only a tail that strays to one side of its fitted axis is
        // refused. If the stretch is missing the test is skipped.
        if (-PerpendicularOffset(tailOutside, tailAxis) > 153_fx * width)
            return DontKnow();
    }
    if (tail.ConcavityDepth(-135, Bend::Left) > Max(102_fx * width, 1_px))
        return DontKnow();
    if (floorToLeft.ConcavityDepth(-90, Bend::Left) > 1_px)
        return DontKnow();
    return Approved();
}

}  // namespace Draveth::Rules
