// A letter of two or three arches standing side by side on the line, in one piece: a flat top strip, straight sides,
// and a bottom with exactly two deep bays, whose middle stem sits near the centre. Holes close to the outline, where
// an arch has been filled in by heavy printing, are opened first. A notch from the top deeper than half the height
// over a bottom without two such bays, or a row of many strokes, rejects it.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The image without the pixels of a stroke half a pen wide along a segment.
CImageView CutAlong(const CFirstLevelRun& run, const CImageView& image, const CImageSegment& cut) {
    // The stroke is drawn on a blank image and then subtracted, so the drawing itself does not
    // touch the image passed in.
    const CImageView stroke = run.BlankCopy();
    stroke.Image()->DrawSegment(cut, 512_fx * run.PenWidth());
    return image.Without(stroke);
}

/// The segment itself, or where its ends meet, the pixel and the one above it.
CImageSegment AtLeastAPixel(const CImageSegment& segment) {
    // Two parts that share a pixel give a segment of length zero, which has no direction. Rows
    // grow downwards, so Y - 1 turns it into a short upright one through that pixel.
    if (segment.LengthFixed() == 0_fx)
        return Segment(segment.start, CImagePoint::Make(segment.start.X(), segment.start.Y() - 1));
    return segment;
}

/// The opened image's outline: its strips, the bays of its bottom, the right side's slope, two regions closed by
/// chords across the bays, and the tangents of the sides and of the middle stem.
CDecision TestArches(const CFirstLevelRun& run, const CImageView& opened, const CConnectedContour& leftHole,
                     const CConnectedContour& rightHole) {
    // This box belongs to the whole image and serves the two rays further down; the strips and
    // limits in between are taken from the outline's own box. A failed test in this function gives
    // DontKnow, not Rejected.
    const CImageRect box = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();

    // The cuts made by the caller can split the letter, so being in one piece is tested on the
    // opened image.
    if (opened.CountContours(1_px) > 1)
        return DontKnow();
    const CConnectedContour outline = ContourOf(opened.Extreme(-70));
    const CImageRect outlineBox = outline.BoundingRect();
    const CFixedNumber outlineHeight = Pixels(outline.ContourHeight());
    const CFixedNumber outlineWidth = Pixels(outline.ContourWidth());
    // The outline's diagonal must reach at least the frame's height, or the outline is too small a
    // part of the image to stand for the letter. A diagonal of 20 pixels fails in a frame 21 high.
    if (Segment(outlineBox.TopLeft(), outlineBox.BottomRight()).Length() < opened.Frame().Height())
        return DontKnow();
    const int largeHoles = outline.HoleCount(102_fx * outlineHeight);
    // The limit has a floor of one pixel: for a pen of 4 pixels a tenth is about 0.4, so 1 pixel
    // applies. An arch that the caller found closed and did not cut open meets this test.
    if (outline.HoleCount(Max(102_fx * pen, 1_px)) > 0)
        return DontKnow();

    // The four parts follow the outline clockwise as seen on screen: up the left, rightwards over
    // the top, down the right and leftwards along the bottom. The order of the two ends in Between
    // matters, because swapping them selects the rest of the outline instead.
    const CImageRect leftStrip = outlineBox.SubRect(0_fx, 0_fx, 307_fx, 1024_fx);
    const CSingleContourPart left =
        Between(outline.ExtremePixelInRect(100, leftStrip), outline.ExtremePixelInRect(-100, leftStrip));
    const CImageRect rightStrip = outlineBox.SubRect(716_fx, 0_fx, 1024_fx, 1024_fx);
    const CSingleContourPart right =
        Between(outline.ExtremePixelInRect(-77, rightStrip), outline.ExtremePixelInRect(77, rightStrip));
    const CImageRect topStrip = outlineBox.SubRect(0_fx, 0_fx, 1024_fx, 307_fx);
    const CSingleContourPart top =
        Between(outline.ExtremePixelInRect(130, topStrip), outline.ExtremePixelInRect(50, topStrip));
    const CImageRect bottomStrip = outlineBox.SubRect(0_fx, 716_fx, 1024_fx, 1024_fx);
    const CSingleContourPart bottom =
        Between(outline.ExtremePixelInRect(-70, bottomStrip), outline.ExtremePixelInRect(-110, bottomStrip));
    // A part is undefined when, for instance, both its ends are the same pixel. The depths and
    // boxes below need real parts, so this check has to come first.
    if (!left || !right || !top || !bottom)
        return DontKnow();

    // In these depth tests the angle gives the way a bay runs, 0 being right and 90 down.
    // Bend::Left picks dents in the ink and Bend::Right tips that stick out. The left side may be
    // dented by 15% of the width, the right side by 10%.
    if (left.ConcavityDepth(0, Bend::Left) > 153_fx * outlineWidth)
        return DontKnow();
    // The side must span about 77% of the outline's height: at 40 rows the limit is 30.8, so 31
    // rows pass and 30 do not.
    if (Height(left.BoundingRect()) < 788_fx * outlineHeight)
        return DontKnow();
    if (right.ConcavityDepth(180, Bend::Left) > 102_fx * outlineWidth)
        return DontKnow();
    if (Height(right.BoundingRect()) < 788_fx * outlineHeight)
        return DontKnow();
    const CFixedNumber topBay = top.ConcavityDepth(90, Bend::Left);
    // This is the outer limit for a notch in the top, about 43% of the height. The depth is kept,
    // because narrow letters face a stricter test further down.
    if (topBay > 440_fx * outlineHeight)
        return DontKnow();
    if (Width(top.BoundingRect()) < 788_fx * outlineWidth)
        return DontKnow();
    if (top.ConcavityDepth(180, Bend::Left) > 1_px)
        return DontKnow();
    if (Width(bottom.BoundingRect()) < 788_fx * outlineWidth)
        return DontKnow();
    if (bottom.ConcavityDepth(0, Bend::Left) > 153_fx * outlineWidth)
        return DontKnow();
    const CImageLine rightTangent = right.VerticalTangent(153_fx);
    // Where the image had a hole on the right, the right side may not stand out past the lower
    // right corner at all. Without such a hole, the later test on the same tangent allows up to
    // 11% of the width.
    if (rightHole && rightTangent.IsDefined() &&
        Pixels(rightTangent.origin.X() - CPlace(bottom.ExtremePixel(55)).X()) > 0_fx)
        return DontKnow();
    if (largeHoles >= 1)
        return DontKnow();
    // The count must be exactly two at 55% of the height. The parts cut out below, with one stem
    // between a left and a right bay, rest on this.
    if (bottom.ConcavityCount(-90, 563_fx * outlineHeight, Bend::Left) != 2)
        return DontKnow();

    // The walk goes from the roof of the right bay, down and round the middle stem, to the roof of
    // the left bay. So FirstPixel lies on the right and LastPixel on the left, which the leg and
    // stem parts below rely on.
    const CSingleContourPart middle =
        Between(bottom.ExtremePixelInRect(-70, outlineBox.SubRect(512_fx, 0_fx, 1024_fx, 716_fx)),
                bottom.ExtremePixelInRect(-110, outlineBox.SubRect(0_fx, 0_fx, 512_fx, 716_fx)));
    if (!middle)
        return DontKnow();
    if (middle.ConcavityDepth(-90, Bend::Left) > 102_fx * outlineHeight)
        return DontKnow();
    // This is the tip of the stem that points down. It splits the bottom into two bays and is
    // later measured against the centre.
    const CContourPixel stemFoot = middle.ConcavityPixel(90, Bend::Right);
    if (!stemFoot)
        return DontKnow();
    const CImageRect middleBox = middle.BoundingRect();
    const CPlace lowLeftOfMiddle = middle.ExtremePixelInRect(155, middleBox.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx));
    // A raised lower left point is not enough to fail; the stem must also have a tip of more than
    // a pixel to the right. On the stem's other side, height alone decides, with the wider limit
    // of 21%.
    if (FromBottom(middleBox, lowLeftOfMiddle) > 133_fx * outlineHeight && middle.ConcavityDepth(0, Bend::Right) > 1_px)
        return DontKnow();
    if (rightTangent.IsDefined()) {
        const CPlace lowRight = bottom.ExtremePixel(50);
        if (Pixels(rightTangent.origin.X() - lowRight.X()) >= 112_fx * outlineWidth)
            return DontKnow();
    }
    const CPlace lowRightOfMiddle = middle.ExtremePixelInRect(25, middleBox.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx));
    if (FromBottom(middleBox, lowRightOfMiddle) > 215_fx * outlineHeight)
        return DontKnow();
    if (leftHole) {
        const CPlace lowLeft = bottom.ExtremePixel(150);
        if (FromBottom(bottom.BoundingRect(), lowLeft) > 174_fx * outlineHeight)
            return DontKnow();
    }

    // One ray enters from the right at 65% of the height, the other from the top at 65% of the
    // width. The part between their hits is the right arch's shoulder, and if it is undefined its
    // tests are skipped.
    const CContourPixel rightArchSide = opened.Hit(box.PointAtFraction(1024_fx, 665_fx), 180);
    const CContourPixel rightArchTop = opened.Hit(box.PointAtFraction(665_fx, 0_fx), 90);
    const CSingleContourPart rightArch = Between(rightArchTop, rightArchSide);
    if (rightArch) {
        const CFixedNumber archTip = rightArch.ConcavityDepth(0, Bend::Right);
        if (archTip > 92_fx * outlineWidth)
            return DontKnow();
        const CContourPixel shoulder = rightArch.ExtremePixel(-21);
        // All these conditions must hold together: a hole on the right, a tip of a pixel or more,
        // and a shoulder that is both near the top and beyond the right tangent.
        if (rightHole && rightTangent.IsDefined() && archTip >= 1_px &&
            FromTop(rightArch.BoundingRect(), shoulder) < 665_fx * pen &&
            Pixels(CPlace(shoulder).X() - rightTangent.origin.X()) >= 1_px)
            return DontKnow();
        // Distance zero means the outline runs through the corner of its own box, so the shoulder
        // is square instead of round. It counts only where there was a hole on the right.
        if (rightHole && rightArch.DistanceToPoint(rightArch.BoundingRect().PointAtFraction(1024_fx, 0_fx)) == 0_fx)
            return DontKnow();
        if (rightArch.ConcavityDepth(90, Bend::Left) > 89_fx * outlineHeight)
            return DontKnow();
    }

    // For an outline 40 high and 30 wide with a pen of 5, a notch 12 deep passes the first limit
    // of 17.2 but exceeds 8.4 here. As 30 is below 7 pens, the top must then have exactly two
    // notches deeper than about 4.
    if (topBay > 215_fx * outlineHeight && top.ConcavityCount(90, 102_fx * outlineHeight, Bend::Left) != 2 &&
        outlineWidth < 7 * pen)
        return DontKnow();
    // At a width of 40 the foot may lie up to 7.6 pixels from the centre, on either side.
    if (Abs(Pixels(CPlace(stemFoot).X() - outlineBox.Center().X())) > 194_fx * outlineWidth)
        return DontKnow();

    const CSingleContourPart leftBay = Between(stemFoot, bottom.ExtremePixel(130));
    const CSingleContourPart rightBay = Between(bottom.ExtremePixel(50), stemFoot);
    if (leftBay && rightBay) {
        // Leaving out the lowest quarter puts the ends of each bay part above the feet, so the
        // chords drawn between them close the bays there.
        const CImageRect upper = outlineBox.SubRect(0_fx, 0_fx, 1024_fx, 768_fx);
        const CSingleContourPart leftBayUp =
            Between(leftBay.ExtremePixelInRect(77, upper), leftBay.ExtremePixelInRect(100, upper));
        const CSingleContourPart rightBayUp =
            Between(rightBay.ExtremePixelInRect(77, upper), rightBay.ExtremePixelInRect(100, upper));
        if (leftBayUp && rightBayUp) {
            // The chords go onto a copy because the opened image must keep its bays open. The
            // regions' contours are then looked up afresh in that copy, since the bay parts still
            // belong to the open outline.
            const CImageView closed = opened.Copy();
            closed.Image()->DrawSegment(CImageSegment::FromPoints(leftBayUp.FirstPoint(), leftBayUp.LastPoint()), 1_px);
            closed.Image()->DrawSegment(CImageSegment::FromPoints(rightBayUp.FirstPoint(), rightBayUp.LastPoint()),
                                        1_px);
            const CConnectedContour leftRegion =
                ContourOf(closed.AllContours().NearestPixelWithDirection(CPlace(leftBayUp.ExtremePixel(-90)), 180));
            const CConnectedContour rightRegion =
                ContourOf(closed.AllContours().NearestPixelWithDirection(CPlace(rightBayUp.ExtremePixel(-90)), 180));
            const CFixedNumber leftRegionDent = RegionHullDeviation(run, leftRegion);
            const CFixedNumber rightRegionDent = RegionHullDeviation(run, rightRegion);
            // For a width of 40 and a pen of 6 the two limits are 2.8 and 2.2 pixels, so the
            // larger, 2.8, applies.
            if (leftRegionDent > Max(71_fx * outlineWidth, 378_fx * pen))
                return DontKnow();
            if (rightRegionDent > Max(71_fx * outlineWidth, 378_fx * pen))
                return DontKnow();
            const CPlace bayTopRight = leftBayUp.ExtremePixel(-35);
            if (FromRight(leftBayUp.BoundingRect(), bayTopRight) > 440_fx * Width(leftBayUp.BoundingRect()))
                return DontKnow();
            if (Pixels(Abs(leftRegion.ContourWidth() - rightRegion.ContourWidth())) > 133_fx * outlineWidth)
                return DontKnow();
        }
    }

    const CSingleContourPart leftLeg = Between(
        middle.LastPixel(), bottom.ExtremePixelInRect(100, bottom.BoundingRect().SubRect(0_fx, 0_fx, 307_fx, 1024_fx)));
    const CSingleContourPart rightLeg =
        Between(bottom.ExtremePixelInRect(70, bottom.BoundingRect().SubRect(716_fx, 0_fx, 1024_fx, 1024_fx)),
                middle.FirstPixel());
    const CSingleContourPart stemLeft = Between(middle.ExtremePixel(100), middle.LastPixel());
    const CSingleContourPart stemRight = Between(middle.FirstPixel(), middle.ExtremePixel(70));
    if (leftLeg && rightLeg && stemLeft && stemRight) {
        const CImageLine leftOuter = left.VerticalTangent(307_fx);
        const CImageLine rightOuter = right.VerticalTangent(307_fx);
        const CImageLine leftInner = leftLeg.VerticalTangent(307_fx);
        const CImageLine rightInner = rightLeg.VerticalTangent(307_fx);
        const CImageLine stemLeftSide = stemLeft.VerticalTangent(307_fx);
        const CImageLine stemRightSide = stemRight.VerticalTangent(307_fx);
        if (leftOuter.IsDefined() && rightOuter.IsDefined() && leftInner.IsDefined() && rightInner.IsDefined() &&
            stemLeftSide.IsDefined() && stemRightSide.IsDefined()) {
            // Despite their names, the three gaps are thicknesses of ink: the left leg, the middle
            // stem and the right leg, each measured between its two side tangents. None may exceed
            // the other two together, so 9, 4 and 4 fail.
            const CFixedNumber leftGap = Pixels(leftInner.origin.X() - leftOuter.origin.X());
            const CFixedNumber stemGap = Pixels(stemRightSide.origin.X() - stemLeftSide.origin.X());
            const CFixedNumber rightGap = Pixels(rightOuter.origin.X() - rightInner.origin.X());
            if (leftGap > stemGap + rightGap)
                return DontKnow();
            // The stem is also allowed any thickness up to one and a half pens, however thin the
            // legs are.
            if (stemGap > 1536_fx * pen && stemGap > leftGap + rightGap)
                return DontKnow();
            if (rightGap > stemGap + leftGap)
                return DontKnow();
            const CContourPixel topBayPixel = top.ConcavityPixel(90, Bend::Left);
            // The notch may lie no further right than midway between the stem and the right leg.
            // With those sides at 20 and 30, a notch at 25 passes and one at 26 fails.
            if (topBayPixel && Pixels(CPlace(topBayPixel).X() - stemRightSide.origin.X()) >
                                   Pixels(rightInner.origin.X() - CPlace(topBayPixel).X()))
                return DontKnow();
        }
        const CPlace leftLegTop =
            leftLeg.ExtremePixelInRect(-170, leftLeg.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 512_fx));
        if (left.DistanceToPoint(leftLegTop) > Max(1239_fx * pen, 215_fx * outlineWidth))
            return DontKnow();
        const CPlace leftLegFoot = leftLeg.ExtremePixel(63);
        // The difference is positive when the upper point lies right of the foot, so only a leg
        // whose inner side runs leftwards on its way down is limited.
        if (DeltaX(leftLegTop, leftLegFoot) > Max(pen, 153_fx * outlineHeight))
            return DontKnow();
    }

    const CSingleContourPart upperLeft = Between(
        leftLeg.ExtremePixel(70), outline.ExtremePixelInRect(-130, outlineBox.SubRect(0_fx, 0_fx, 1024_fx, 153_fx)));
    if (upperLeft) {
        if (upperLeft.ConcavityDepth(90, Bend::Left) > 1_px)
            return DontKnow();
        const CImageRect upperLeftBox = upperLeft.BoundingRect();
        const CSingleContourPart upperLeftSide =
            Between(upperLeft.ExtremePixelInRect(-165, upperLeftBox.SubRect(0_fx, 788_fx, 1024_fx, 1024_fx)),
                    upperLeft.ExtremePixelInRect(165, upperLeftBox.SubRect(0_fx, 0_fx, 1024_fx, 215_fx)));
        if (upperLeftSide && upperLeftSide.ConcavityDepth(180, Bend::Right) > 89_fx * outlineHeight)
            return DontKnow();
    }
    const CPlace rightTop = outline.ExtremePixelInRect(-90, outlineBox.SubRect(768_fx, 0_fx, 1024_fx, 1024_fx));
    if (FromTop(outlineBox, rightTop) > 174_fx * outlineHeight)
        return DontKnow();
    // Only a narrow tip is tested, deeper than the limit but opening over less than 30% of the
    // height. It is accepted low down, within 21% of the height from the bottom, as a foot would
    // be.
    if (right.ConcavityDepth(0, Bend::Right) > Max(2_px, 102_fx * outlineHeight) &&
        Pixels(right.ConcavityOpening(0, Bend::Right)) < 307_fx * outlineHeight) {
        const CContourPixel rightTip = right.ConcavityPixel(0, Bend::Right);
        // Never false, `rightTip`: the tip was required deeper than two pixels, and such a tip has its pixel.
        if (rightTip && FromBottom(outlineBox, rightTip) > 215_fx * outlineHeight)
            return DontKnow();
    }
    return Approved();
}

}  // namespace

// Only the first two tests return Rejected; a failed test after them leaves the answer at
// DontKnow. Closed arches are cut open before TestArches judges the shape.
CDecision RuleA396(CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = run.Height();
    const CFixedNumber width = run.Width();
    const CImageRect leftHalf = run.LeftHalf();
    const CImageRect rightHalf = run.RightHalf();

    const CSingleContourPart topEdge = Between(run.Extreme(leftHalf, -120), run.Extreme(rightHalf, -60));
    const CSingleContourPart bottomEdge = Between(run.Extreme(leftHalf, 120), run.Extreme(rightHalf, 60));
    if (topEdge && bottomEdge && topEdge.ConcavityCount(90, 512_fx * height, Bend::Left) > 0 &&
        bottomEdge.ConcavityCount(-90, 512_fx * height, Bend::Left) < 2)
        return Rejected();
    const int crossings = run.RayCrossings({box.LeftSide().PointAt(512_fx), 0});
    // A ray crosses both edges of a stroke, so eight crossings mean four strokes, one more than
    // the three uprights of this letter. At least two large contours are needed as well.
    if (crossings >= 8 && run.CountContours(512_fx * height) >= 2)
        return Rejected();

    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber letterHeight = run.LetterHeight();
    // Together with the next test this keeps the width between half the height and about 2.3 times
    // the height.
    if (height < 440_fx * width)
        return DontKnow();
    if (width < 512_fx * height)
        return DontKnow();
    if (Pixels(run.BaseRow() - (box.bottom - 1)) > 307_fx * height)
        return DontKnow();
    if (Pixels(box.bottom - 1 - run.BaseRow()) > 307_fx * height)
        return DontKnow();
    if (height < 788_fx * letterHeight)
        return DontKnow();
    if (height > 1740_fx * letterHeight)
        return DontKnow();
    if (pen > 307_fx * width)
        return DontKnow();

    // The outline and its holes are measured on the uncut copy throughout, while the cuts gather
    // in the opened image. The left cut therefore does not change what the right side is measured
    // against.
    const CImageView copy = run.WorkCopy();
    CImageView opened = copy;
    const CConnectedContour outline = ContourOf(copy.Extreme(-30));
    const CImageRect outlineBox = outline.BoundingRect();
    const CFixedNumber outlineRows = Pixels(outline.ContourHeight());
    // Two holes are let through here, one for each arch that may have closed, although TestArches
    // accepts none of that size once the cuts are made.
    if (outline.HoleCount(Max(102_fx * pen, 1_px)) > 2)
        return DontKnow();
    const CConnectedContour leftHole =
        outline.LargestChildContourInRect(opened.Frame().SubRect(0_fx, 0_fx, 665_fx, 1024_fx));

    // The hole must be tall and come within two pens of the outline's top and bottom, as a whole
    // bay does when its mouth has closed.
    if (leftHole && Pixels(leftHole.ContourHeight()) > 307_fx * outlineRows &&
        Pixels(leftHole.BoundingRect().top - outlineBox.top) < pen + pen &&
        Pixels(outlineBox.bottom - leftHole.BoundingRect().bottom) < pen + pen) {
        const CContourPixel lowLeft =
            outline.ExtremePixelInRect(-100, outlineBox.SubRect(0_fx, 716_fx, 1024_fx, 1024_fx));
        const CContourPixel upperLeft = outline.ExtremePixelInRect(10, outlineBox.SubRect(0_fx, 0_fx, 378_fx, 1024_fx));
        const CSingleContourPart innerLeft = Between(upperLeft, lowLeft);
        const CSingleContourPart outerLeft = Between(outline.ExtremePixel(130), outline.ExtremePixel(-130));
        if (!outerLeft)
            return DontKnow();
        const CImageLine leftTangent = outerLeft.VerticalTangent(307_fx);
        if (innerLeft && leftTangent.IsDefined()) {
            const CPlace innerFoot = innerLeft.ExtremePixel(110);
            const CFixedNumber limit = Max(337_fx * pen, 1_px);
            // A foot set in from the left side by more than a third of a pen is accepted only if
            // the part's leftmost point also lies within that limit of its bottom.
            if (Pixels(innerFoot.X() - leftTangent.origin.X()) > limit) {
                const CPlace innerLow = innerLeft.ExtremePixel(165);
                if (FromBottom(innerLeft.BoundingRect(), innerLow) > limit)
                    return DontKnow();
            }
        }
        const CSingleContourPart leftWall = Between(
            outline.ExtremePixelInRect(10, outlineBox.SubRect(0_fx, 0_fx, 563_fx, 1024_fx)), outline.ExtremePixel(150));
        // A hole is walked the opposite way to the outer outline, so this part from its leftmost
        // to its rightmost pixel is its lower edge. The wall measured from it is the ink that
        // closes the bay below.
        const CSingleContourPart holeTop = Between(leftHole.ExtremePixel(180), leftHole.ExtremePixel(0));
        if (leftWall && holeTop) {
            const CImageSegment wall = AtLeastAPixel(leftWall.DistanceTo(holeTop));
            // Only a wall thinner than the pen is cut: with a pen of 6, a wall of 4 is opened by a
            // stroke 3 wide. A thicker wall leaves the hole closed.
            if (wall.LengthFixed() < pen)
                opened = CutAlong(run, opened, wall);
        }
    }

    // The search areas for the two holes overlap between 43% and 65% of the width, so a hole near
    // the middle can be taken for both.
    const CConnectedContour rightHole =
        outline.LargestChildContourInRect(opened.Frame().SubRect(440_fx, 0_fx, 1024_fx, 1024_fx));
    if (rightHole && Pixels(rightHole.ContourHeight()) > 307_fx * outlineRows &&
        Pixels(rightHole.BoundingRect().top - outlineBox.top) < 1945_fx * pen &&
        Pixels(outlineBox.bottom - rightHole.BoundingRect().bottom) < pen + pen) {
        const CSingleContourPart rightWall =
            Between(outline.ExtremePixel(50),
                    outline.ExtremePixelInRect(170, outlineBox.SubRect(440_fx, 0_fx, 1024_fx, 1024_fx)));
        const CSingleContourPart holeTop = Between(rightHole.ExtremePixel(180), rightHole.ExtremePixel(0));
        if (rightWall && holeTop) {
            const CImageSegment wall = AtLeastAPixel(rightWall.DistanceTo(holeTop));
            if (wall.LengthFixed() < pen)
                opened = CutAlong(run, opened, wall);
        }
    }

    // The holes are passed on even where no cut was made. TestArches uses them only to tell
    // whether there was one on that side, which switches on its stricter tests.
    return TestArches(run, opened, leftHole, rightHole);
}

}  // namespace Draveth::Rules
