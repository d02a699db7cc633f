// A ring round one main hole with a piece below it at the lower right. A copy of the character first has the upper
// ends of two strokes that nearly meet joined, and a flat piece lying just below the body joined to it.

#include "rules/a/first_level/0187-0219/StemAndArcs.h"
#include "rules/library/Regions.h"

namespace Draveth::Rules {

namespace {

/// The sizes that every threshold comes from: those of the character itself, never of the working copy.
struct CSizes {
    CImageRect box;
    CFixedNumber width;
    CFixedNumber height;
    CFixedNumber pen;
};

CSizes SizesOf(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    return {box, Width(box), Height(box), run.PenWidth()};
}

/// The upper and the lower half of a rectangle, as fractions of it.
CImageRect UpperHalf(CImageRect rect) {
    return rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx);
}
CImageRect LowerHalf(CImageRect rect) {
    return rect.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx);
}

/// The length of the contour's longest chord.
CFixedNumber Diameter(const CConnectedContour& contour) {
    return contour.ContourDiameter().LengthFixed();
}

/// The character is neither narrow nor very wide, stands near the base line and is about as tall as a letter.
CDecision TestProportions(const CFirstLevelRun& run, const CSizes& size) {
    const int lastRow = size.box.bottom - 1;
    if (size.width < 215_fx * size.height)
        return DontKnow();
    if (size.width > 1536_fx * size.height)
        return DontKnow();
    if (Pixels(run.BaseRow() - lastRow) > 194_fx * size.height)
        return DontKnow();
    if (Pixels(lastRow - run.BaseRow()) > 440_fx * size.height)
        return DontKnow();
    if (size.height < run.LetterHeight())
        return DontKnow();
    if (size.height > 3379_fx * run.LetterHeight())
        return DontKnow();
    return GoOn;
}

/// Two strokes crossed by a row near the top, the left one hollow on its right and the right one on its left, whose
/// upper ends lie level and near each other, are joined there by a band.
void JoinUpperEnds(const CSizes& size, CImageView& work) {
    const CImageLine fromLeft{size.box.LeftSide().PointAt(307_fx), 0};
    const CImageLine fromRight{size.box.RightSide().PointAt(307_fx), 180};
    const CContourPixel leftIn = work.Hit(fromLeft);
    const CContourPixel leftOut = work.Exit(fromLeft);
    const auto leftStroke = Between(leftIn, leftOut);
    const CContourPixel rightOut = work.Exit(fromRight);
    const CContourPixel rightIn = work.Hit(fromRight);
    const auto rightStroke = Between(rightOut, rightIn);
    if (!leftStroke || !rightStroke || leftStroke.Overlaps(rightStroke))
        return;
    const CImageRect leftBox = leftStroke.BoundingRect();
    const CImageRect rightBox = rightStroke.BoundingRect();
    if (!(Pixels(Max(leftBox.bottom, rightBox.bottom) - size.box.top - 1) < 358_fx * size.height))
        return;
    if (!(Abs(Pixels(rightBox.top - leftBox.top)) < 133_fx * size.height))
        return;
    if (!(leftStroke.ConcavityDepth(180, Bend::Right) < 1_px && leftStroke.ConcavityDepth(0, Bend::Right) >= 1_px &&
          rightStroke.ConcavityDepth(0, Bend::Right) < 1_px && rightStroke.ConcavityDepth(180, Bend::Right) >= 1_px))
        return;

    const CContourPixel leftEnd = leftStroke.ExtremePixel(-35);
    const CContourPixel rightEnd = rightStroke.NearestPixel(leftEnd.Point());
    const CImageSegment gap = Segment(leftEnd, rightEnd);
    if (gap.LengthFixed() < 307_fx * (size.width - 1_px) && gap.AbsDeltaXFixed() < 440_fx * DeltaX(rightOut, leftOut))
        work.Image()->DrawSegment(gap, 307_fx * size.pen);
}

/// A flat piece with a dent in it, lying just below a large body with one large hole and a plain outline, is joined
/// to the body by a band.
void JoinFlatPieceBelow(const CSizes& size, CImageView& work) {
    const CContourPixel upperLeft = work.Extreme(-150);
    const CContourPixel underside = work.Extreme(50);
    const CConnectedContour body = ContourOf(upperLeft);
    const CConnectedContour piece = ContourOf(underside);
    if (upperLeft.SameContour(underside))
        return;
    if (!(ContourHeight(body) > 665_fx * size.height && ContourWidth(body) > 788_fx * size.width))
        return;
    if (!(piece.BoundingRect().top - body.BoundingRect().bottom >= 1))
        return;
    if (!(body.HoleCount(512_fx * ContourWidth(body)) == 1 && body.HullDeviation() < 153_fx * size.width))
        return;
    if (!(ContourHeight(piece) < 716_fx * ContourWidth(piece) &&
          piece.HullDeviation(1_px) > 512_fx * ContourHeight(piece)))
        return;

    const CContourPixel pieceTop = piece.ExtremePixel(-100);
    const CImageSegment gap = Segment(pieceTop, body.NearestPixel(pieceTop.Point()));
    if (gap.LengthFixed() < 215_fx * size.height)
        work.Image()->DrawSegment(gap, 512_fx * size.pen);
}

/// The outline, its holes and the main one, and the stretches of its strokes that the tests measure.
struct CRing {
    CConnectedContour outline;
    CMultipleContourParts holes;
    CConnectedContour hole;
    CSingleContourPart overTop;   ///< from the left stroke low down over the top to the right stroke
    CSingleContourPart leftRise;  ///< from the outline's lowest point on the left up to its top
};

CRing FindRing(const CSizes& size, const CImageView& work) {
    const CConnectedContour outline = ContourOf(work.Extreme(-100));
    const CMultipleContourParts holes = outline.HolesAsSet();
    const CConnectedContour hole = outline.LargestChildContourInRect(size.box);
    const CContourPixel leftLow = work.Hit(size.box.LeftSide().PointAt(665_fx), 0);
    const CContourPixel rightMiddle = work.Hit(size.box.RightSide().PointAt(512_fx), 180);
    const auto overTop = Between(leftLow, rightMiddle);
    const CContourPixel top = outline.ExtremePixel(-110);
    const CContourPixel lowestLeft =
        outline.ExtremePixelInRect(130, RectBetween(outline.BoundingRect().PointAtFraction(0_fx, 0_fx),
                                                    outline.BoundingRect().PointAtFraction(307_fx, 1024_fx)));
    const auto leftRise = Between(lowestLeft, top);
    return {outline, holes, hole, overTop, leftRise};
}

/// With a single large hole: a deep notch in the hole seen from below, the more so under a notch of the outline near
/// the middle, a dent in the hole's other side or an island in it are something else; a clear corner seen from the
/// upper left, away from the outline's lower right, with plain sides elsewhere, approves.
CDecision TestSingleHole(const CSizes& size, const CRing& ring) {
    const CConnectedContour& outline = ring.outline;
    const CConnectedContour& hole = ring.hole;
    if (outline.HoleCount(Max(71_fx * size.width, 1_px)) != 1)
        return GoOn;
    const CContourPixel holeLeft = hole.ExtremePixel(110);
    const CContourPixel holeLowRight =
        hole.ExtremePixelInRect(-70, hole.BoundingRect().SubRect(0_fx, 716_fx, 1024_fx, 1024_fx));
    const auto holeLeftToLowRight = Between(holeLeft, holeLowRight);
    const auto holeLowRightToLeft = Between(holeLowRight, holeLeft);
    const CContourPixel outlineLowLeft =
        outline.ExtremePixelInRect(100, outline.BoundingRect().SubRect(0_fx, 0_fx, 307_fx, 1024_fx));
    const CContourPixel outlineRight = outline.ExtremePixelInRect(30, UpperHalf(outline.BoundingRect()));
    const auto outlineRightToLowLeft = Between(outlineRight, outlineLowLeft);
    const auto outlineLowLeftToRight = Between(outlineLowLeft, outlineRight);
    if (!holeLeftToLowRight || !holeLowRightToLeft || !outlineRightToLowLeft || !outlineLowLeftToRight)
        return GoOn;

    const CContourPixel notch = outlineRightToLowLeft.ConcavityPixel(-90, Bend::Left);
    if (notch && Abs(Pixels(notch.X() - size.box.Center().x)) < 153_fx * size.width &&
        holeLeftToLowRight.ConcavityDepth(-90, Bend::Right) > 307_fx * ContourHeight(hole))
        return DontKnow();
    if (holeLeftToLowRight.ConcavityDepth(-90, Bend::Right) > 512_fx * ContourHeight(hole))
        return DontKnow();
    if (holeLowRightToLeft.HullDeviation(Bend::Left) > Max(1_px, size.pen))
        return DontKnow();
    if (hole.HasHoleLargerThan(2_px))
        return DontKnow();

    const CContourPixel corner = holeLeftToLowRight.ConcavityPixel(-130, Bend::Right);
    const CFixedNumber cornerDepth = holeLeftToLowRight.ConcavityDepth(-130, Bend::Right);
    // Never false, `corner`: it is deeper than a pixel (the first test), so it has a deepest pixel.
    if (cornerDepth > Max(1_px, 768_fx * size.pen) &&
        cornerDepth < Max(215_fx * size.height, 512_fx * ContourHeight(hole)) && corner &&
        Distance(corner, outlineRightToLowLeft.ExtremePixel(50)) > Max(3_px, 2 * size.pen) &&
        outlineLowLeftToRight.HullDeviation(Bend::Right) < Max(1_px, 102_fx * size.width) &&
        holeLowRightToLeft.HullDeviation(Bend::Left) < Max(1_px, 102_fx * size.width))
        return Approved();
    return GoOn;
}

/// The outline's top at the left, and its stretch between the top's ends: level, with no step, notch or bay.
CDecision TestTop(const CSizes& size, const CConnectedContour& outline) {
    const CImageRect upperHalf = UpperHalf(outline.BoundingRect());
    const CContourPixel upperLowest = outline.ExtremePixelInRect(77, upperHalf);
    const CContourPixel leftmost = outline.ExtremePixelInRect(170, upperHalf);
    const auto top = Between(leftmost, upperLowest);
    if (!top)
        return GoOn;
    const CImageRect topBox = top.BoundingRect();
    const CFixedNumber toLeftCorner = top.DistanceToPoint(topBox.PointAtFraction(0_fx, 0_fx));
    const CFixedNumber toRightCorner = top.DistanceToPoint(topBox.PointAtFraction(1024_fx, 0_fx));
    if (Abs(toRightCorner - toLeftCorner) > 153_fx * Width(topBox))
        return DontKnow();
    const CFixedNumber leftGap = FromLeft(topBox, top.ExtremePixel(-110));
    const CFixedNumber rightGap = FromRight(topBox, top.ExtremePixel(-70));
    if (leftGap - rightGap > 2_px && rightGap < 3_px)
        return DontKnow();
    if (top.ConcavityDepth(90, Bend::Left) > Max(1_px, 215_fx * size.pen))
        return DontKnow();
    if (top.ConcavityDepth(0, Bend::Right) > 153_fx * size.width)
        return DontKnow();
    return GoOn;
}

/// When the hole is plainly shaped: a left rise that is nearly straight, or a lower hole and outline that come close
/// below the left, without dents enough to tell them apart.
CDecision TestPlainHole(const CSizes& size, const CRing& ring) {
    const CConnectedContour& outline = ring.outline;
    const CConnectedContour& hole = ring.hole;
    const CFixedNumber outlineDent = outline.HullDeviation();
    if (ring.leftRise.ChordDeviationNeg() < Max(2_px, 71_fx * size.width))
        return DontKnow();

    const CContourPixel holeLowRight = hole.ExtremePixelInRect(-30, LowerHalf(hole.BoundingRect()));
    const CContourPixel holeLeft = hole.ExtremePixel(165);
    const auto holeLowerLeft = Between(holeLeft, holeLowRight);
    const CContourPixel outlineLeft = outline.ExtremePixel(165);
    const CContourPixel outlineLowRight = outline.ExtremePixelInRect(-50, LowerHalf(outline.BoundingRect()));
    const auto outlineLowerLeft = Between(outlineLowRight, outlineLeft);
    if (!holeLowerLeft || !outlineLowerLeft)
        return GoOn;
    const CContourPixel outlineLow = outlineLowerLeft.ExtremePixel(59);
    const CContourPixel holeCorner = holeLowerLeft.ConcavityPixel(-121, Bend::Right);
    const CFixedNumber gap = holeCorner && holeLowerLeft.ConcavityDepth(-121, Bend::Right) > 1_px
                                 ? Distance(holeCorner, outlineLow)
                                 : holeLowerLeft.DistanceToPoint(outlineLow.Point());
    if (holeCorner && gap < 1740_fx * size.pen && outlineDent < Max(2_px, 71_fx * size.width))
        return DontKnow();
    if (!holeCorner && outlineLow && gap < 1464_fx * size.pen && outlineDent < Max(2_px, 71_fx * size.width))
        return DontKnow();
    if (outlineDent < size.pen && holeLowerLeft.HullDeviation(Bend::Left) < 2_px &&
        outlineLowerLeft.HullDeviation(Bend::Right) < 2_px && gap < 1331_fx * size.pen)
        return DontKnow();
    return GoOn;
}

/// The lower left between the right stroke and the outline's lowest point on the left, against the left stroke and a
/// lower hole: a bay from the left low down, a notch into the left stroke, a second closed counter below the main
/// one, or a bowl that turns back under the hole.
CDecision TestLowerLeft(const CFirstLevelRun& run, const CSizes& size, const CImageView& work, const CRing& ring,
                        const CSingleContourPart& underside, const CContourPixel& lowestLeft,
                        const CSingleContourPart& belowHole) {
    const CConnectedContour& outline = ring.outline;
    const CImageRect holeBox = ring.hole.BoundingRect();
    const CContourPixel leftMiddle = work.Hit(size.box.LeftSide().PointAt(512_fx), 0);
    const auto lowerLeftSide = Between(lowestLeft, leftMiddle);
    if (!underside || !lowerLeftSide)
        return GoOn;
    const CFixedNumber lowerBay = underside.ConcavityDepth(180, Bend::Left);
    const CFixedNumber sideBay = lowerLeftSide.ConcavityDepth(0, Bend::Left);
    if (lowerBay > 307_fx * size.width &&
        run.FromInkLeft(underside.ConcavityPixel(180, Bend::Left)) < Min(2150_fx * size.pen, 317_fx * size.width) &&
        sideBay <= 1_px)
        return DontKnow();
    if (sideBay > Max(1_px, 716_fx * size.pen) && sideBay > lowerBay)
        return DontKnow();

    const CConnectedContour lowerHole = outline.LargestChildContourInRect(LowerHalf(outline.BoundingRect()));
    if (lowerHole && ContourHeight(lowerHole) > 2_px && underside.HullDeviation(Bend::Right) < 215_fx * size.pen)
        return DontKnow();
    if (lowerHole && ContourWidth(lowerHole) > 3_px &&
        Pixels(lowerHole.BoundingRect().top - holeBox.bottom) > 512_fx * size.pen &&
        Abs(lowerHole.BoundingRect().Center().x - size.box.Center().x) < lowerHole.BoundingRect().Width())
        return DontKnow();

    const auto bottomToLeft = Between(outline.ExtremePixel(77), leftMiddle);
    if (bottomToLeft && underside.ConcavityDepth(90, Bend::Right) > Max(2_px, 890_fx * size.pen) && lowerBay <= 1_px &&
        Pixels(underside.BoundingRect().bottom - holeBox.bottom) > Max(174_fx * size.height, 1587_fx * size.pen)) {
        const CContourPixel turn = bottomToLeft.ConcavityPixel(-70, Bend::Left);
        if (turn && Pixels(turn.X() - holeBox.Center().x) >= 0_px &&
            underside.ConcavityDepth(0, Bend::Right) < 174_fx * size.width)
            return DontKnow();
        if (turn && FromRight(holeBox, turn) <= 307_fx * size.width)
            return DontKnow();
    }
    if (underside.ConcavityDepth(-90, Bend::Left) > 174_fx * size.height)
        return DontKnow();
    if (belowHole && belowHole.ConcavityDepth(180, Bend::Right) > Max(1_px, 512_fx * size.pen) &&
        underside.ConcavityDepth(0, Bend::Right) < Max(1_px, 512_fx * size.pen))
        return DontKnow();
    return GoOn;
}

}  // namespace

// A ring with a piece below the hole, at the lower right.
CDecision RuleA200(CFirstLevelRun& run) {
    const CSizes size = SizesOf(run);
    if (const CDecision end = TestProportions(run, size))
        return end;
    CImageView work = run.WorkCopy();
    JoinUpperEnds(size, work);
    JoinFlatPieceBelow(size, work);

    const CRing ring = FindRing(size, work);
    // Without one piece round a main hole and the strokes beside it there is nothing to say, and the record stays as
    // it was made.
    // Never true, `!ring.holes`: the main hole is a child of the outline, so the outline's holes are never none.
    if (!ring.hole || !ring.holes || work.CountContours(1_px) != 1 || !ring.overTop || !ring.leftRise)
        return DontKnow();
    if (const CDecision end = TestSingleHole(size, ring))
        return end;

    const CConnectedContour& outline = ring.outline;
    const CConnectedContour& hole = ring.hole;
    const CImageRect holeBox = hole.BoundingRect();
    if (run.FromInkBottom(outline.ExtremePixel(165)) > 665_fx * size.height)
        return DontKnow();

    const CContourPixel leftExit = LastInkExitAlongRay(work, {holeBox.Center(), 180});
    const CContourPixel rightExit = LastInkExitAlongRay(work, {holeBox.Center(), 0});
    const auto lowerOutline = Between(rightExit, leftExit);
    if (lowerOutline && BoxHeight(lowerOutline) < 716_fx * size.height &&
        lowerOutline.ConcavityDepth(0, Bend::Left) > 102_fx * size.width &&
        lowerOutline.ConcavityDepth(-90, Bend::Left) < 1_px &&
        run.FromInkLeft(lowerOutline.ExtremePixel(95)) < 358_fx * size.width)
        return DontKnow();

    const CMultipleContourParts islands = hole.HolesAsSet();
    if (islands && Diameter(islands.LargestAreaContour()) > 1_px)
        return DontKnow();

    const CContourPixel underHole = work.Exit(holeBox.PointAtFraction(512_fx, 512_fx), 90);
    const CContourPixel leftOfHoleLow = LastInkExitAlongRay(work, {holeBox.PointAtFraction(512_fx, 716_fx), 180});
    const auto belowHole = Between(underHole, leftOfHoleLow);
    if (belowHole && belowHole.ConcavityDepth(90, Bend::Right) > 153_fx * size.height &&
        FromLeft(size.box, belowHole.ExtremePixel(70)) < 665_fx * size.width &&
        FromRight(holeBox, belowHole.ConcavityPixel(90, Bend::Right)) > 102_fx * size.width)
        return DontKnow();
    if (belowHole && belowHole.ConcavityDepth(180, Bend::Right) > Max(1_px, 112_fx * size.width) &&
        Pixels(size.box.bottom - holeBox.bottom) < 1536_fx * size.pen)
        return DontKnow();

    const CContourPixel leftOfHoleHigh = LastInkExitAlongRay(work, {holeBox.PointAtFraction(512_fx, 307_fx), 180});
    const CContourPixel aboveHole = work.Exit(holeBox.PointAtFraction(440_fx, 512_fx), -90);
    const auto upperLeft = Between(leftOfHoleHigh, aboveHole);
    if (upperLeft && BoxWidth(upperLeft) < 665_fx * size.width &&
        upperLeft.ConcavityDepth(-90, Bend::Right) + upperLeft.ConcavityDepth(180, Bend::Right) > 2_px)
        return DontKnow();

    if (const CDecision end = TestTop(size, outline))
        return end;

    if (ContourWidth(hole) > Max(215_fx * size.width, 3_px) &&
        FromLeft(holeBox, hole.ExtremePixel(-115)) > 665_fx * ContourWidth(hole) &&
        FromBottom(holeBox, hole.ExtremePixel(-165)) < 563_fx * ContourHeight(hole))
        return DontKnow();

    if (ring.holes.Count() > 1) {
        CMultipleContourParts otherHoles = ring.holes;
        otherHoles.RemoveContour(hole);
        const CConnectedContour secondHole = otherHoles.LargestContour();
        if (Diameter(secondHole) > 3_px &&
            Pixels(holeBox.bottom - secondHole.BoundingRect().top) > Max(1_px, 337_fx * Height(holeBox)))
            return DontKnow();
    }
    if (Pixels(run.BaseRow() - (holeBox.bottom + FixedRound(1331_fx * size.pen))) > 307_fx * Height(holeBox))
        return DontKnow();
    if (ring.overTop.HullDeviation(Bend::Right) > Max(1536_fx, 512_fx * size.pen))
        return DontKnow();
    const int riseDirection = ring.leftRise.FittedLine().direction;
    if (ring.leftRise.ExtentAlong(NormalizeAngle(riseDirection - 90)) <
        71_fx * ring.leftRise.ExtentAlong(riseDirection))
        return DontKnow();
    if (run.FromInkTop(holeBox.TopLeft()) > Max(1331_fx * size.pen, 215_fx * size.height))
        return DontKnow();

    const CFixedNumber holeDent = EnclosedRegionDeviation(work, hole);
    if (holeDent < size.pen) {
        if (const CDecision end = TestPlainHole(size, ring))
            return end;
    }
    if (holeDent > 440_fx * Pixels(holeBox.Diagonal().Length()))
        return DontKnow();

    const CContourPixel lowestLeft =
        outline.ExtremePixelInRect(100, outline.BoundingRect().SubRect(0_fx, 0_fx, 358_fx, 1024_fx));
    const CContourPixel rightMiddle = work.Hit(size.box.RightSide().PointAt(512_fx), 180);
    const auto underside = Between(rightMiddle, lowestLeft);
    if (underside && holeDent < size.pen && underside.ConcavityDepth(-90, Bend::Left) > Max(1_px, 215_fx * size.pen) &&
        underside.ConcavityDepth(180, Bend::Left) == 0_fx)
        return DontKnow();

    if (run.FromInkTop(outline.ExtremePixel(-173)) > 665_fx * size.height)
        return DontKnow();

    const CContourPixel upperLowest = outline.ExtremePixelInRect(87, UpperHalf(outline.BoundingRect()));
    const CContourPixel rightPartTop =
        outline.ExtremePixelInRect(-110, outline.BoundingRect().SubRect(440_fx, 0_fx, 1024_fx, 1024_fx));
    const auto upperRight = Between(rightPartTop, upperLowest);
    const CSingleContourPart& overTop = ring.overTop;
    if (upperRight && overTop && upperRight.ConcavityDepth(90, Bend::Left) >= 1_px &&
        run.FromInkLeft(overTop.ExtremePixel(-110)) >
            1536_fx * FromRight(overTop.BoundingRect(), overTop.ExtremePixel(-70)) &&
        Pixels(size.box.bottom - holeBox.bottom) < 1536_fx * size.pen)
        return DontKnow();
    if (upperRight && upperRight.ConcavityDepth(0, Bend::Right) > Max(102_fx * size.width, 716_fx * size.pen))
        run.MarkSelected();

    if (const CDecision end = TestLowerLeft(run, size, work, ring, underside, lowestLeft, belowHole))
        return end;

    if (outline.HoleCount(2_px) > 2)
        return DontKnow();
    const CImageRect holeFrame = hole.OuterRect();
    const CContourPixel fromHoleRight = work.Exit(holeFrame.PointAtFraction(1024_fx, 512_fx), 180);
    const CContourPixel fromHoleLeft = work.Exit(holeFrame.PointAtFraction(0_fx, 512_fx), 0);
    const auto acrossHole = Between(fromHoleRight, fromHoleLeft);
    const CFixedNumber notchLimit = Max(215_fx * size.pen, 89_fx * size.width);
    if (acrossHole && acrossHole.ConcavityDepth(0, Bend::Left) > notchLimit)
        return DontKnow();
    if (acrossHole && acrossHole.ConcavityDepth(180, Bend::Left) > notchLimit)
        return DontKnow();
    return Approved();
}

}  // namespace Draveth::Rules
