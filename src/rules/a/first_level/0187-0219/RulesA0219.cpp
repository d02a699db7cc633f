// Two arcs that open to opposite sides: a left one, hollow on the right, above a right one, hollow on the left. A
// copy of the character first has a loose piece at its upper right or lower left joined to its stroke and a thin link
// into a hole of the upper half cut out. A flat top over a bent left side may name the digit five as well.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The sizes that every threshold comes from: those of the character itself, never of the working copy.
struct CSizes {
    CImageRect box;
    CFixedNumber width;
    CFixedNumber height;
    CFixedNumber pen;
    int lastRow;   ///< of the ink
    int firstRow;  ///< likewise
    int firstColumn;
};

CSizes SizesOf(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    return {box, Width(box), Height(box), run.PenWidth(), box.bottom - 1, box.top + 1, box.left + 1};
}

/// The pixel nearest to where it lies whose contour runs within 45 degrees of a direction.
CContourPixel TurnTowards(const CContourPixel& pixel, int direction) {
    return ContourOf(pixel).NearestPixelWithDirection(pixel.Point(), direction);
}

/// The character does not hang far below the base line, is tall enough on its line, not very wide, not solid and
/// drawn with a pen narrower than half its width.
CDecision TestProportions(const CFirstLevelRun& run, const CSizes& size) {
    if (Pixels(size.box.bottom - run.BaseRow()) > 307_fx * size.height)
        return DontKnow();
    if (size.height < 665_fx * run.LetterHeight())
        return DontKnow();
    if (size.width > 1464_fx * size.height)
        return DontKnow();
    if (run.InkDensity() > 788_fx)
        return DontKnow();
    if (size.pen > 512_fx * size.width)
        return DontKnow();
    return GoOn;
}

/// A piece at the upper right, level with the top, is joined by a band to the stroke of the upper left when it lies
/// wholly right of it and near it.
void JoinUpperRightPiece(const CSizes& size, CImageView& work) {
    const CConnectedContour piece = ContourOf(work.Extreme(size.box.SubRect(665_fx, 0_fx, 1024_fx, 1024_fx), -50));
    const CImageRect upperLeft = size.box.SubRect(0_fx, 0_fx, 512_fx, 358_fx);
    CContourPixel strokeTop = work.Extreme(upperLeft, 110);
    if (strokeTop)
        strokeTop = TurnTowards(strokeTop, -90);
    CContourPixel strokeEnd = work.Extreme(upperLeft, 77);
    if (strokeEnd)
        strokeEnd = TurnTowards(strokeEnd, 90);
    const auto stroke = Between(strokeTop, strokeEnd);

    if (Pixels(piece.BoundingRect().top - size.firstRow) < size.pen && stroke &&
        BoxHeight(stroke) < 512_fx * size.height && !stroke.SameContour(piece) &&
        piece.BoundingRect().left - stroke.BoundingRect().right >= 0) {
        const CContourPixel strokeTip = stroke.ExtremePixel(-70);
        const CContourPixel pieceNear = piece.NearestPixel(strokeTip.Point());
        const CImageSegment gap = Segment(strokeTip, pieceNear);
        if (gap.LengthFixed() > 1_px && gap.LengthFixed() < 358_fx * size.width)
            work.Image()->DrawSegment(gap, 307_fx * size.pen);
    }
}

/// The same at the lower left: a piece level with the bottom, wholly left of the stroke of the lower right.
void JoinLowerLeftPiece(const CSizes& size, CImageView& work) {
    const CConnectedContour piece = ContourOf(work.Extreme(size.box.SubRect(0_fx, 0_fx, 440_fx, 1024_fx), 130));
    CContourPixel strokeStart = work.Extreme(size.box.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx), -77);
    if (strokeStart)
        strokeStart = TurnTowards(strokeStart, 90);
    CContourPixel strokeBottom = work.Extreme(size.box.SubRect(512_fx, 716_fx, 1024_fx, 1024_fx), -100);
    if (strokeBottom)
        strokeBottom = TurnTowards(strokeBottom, -90);
    const auto stroke = Between(strokeStart, strokeBottom);

    if (Pixels(size.lastRow - piece.BoundingRect().bottom) < size.pen && stroke &&
        BoxHeight(stroke) < 512_fx * size.height && !stroke.SameContour(piece) &&
        stroke.BoundingRect().left - piece.BoundingRect().right >= 0) {
        const CContourPixel strokeTip = stroke.ExtremePixel(110);
        const CContourPixel pieceNear = piece.NearestPixel(strokeTip.Point());
        const CImageSegment gap = Segment(pieceNear, strokeTip);
        if (gap.LengthFixed() > 1_px && gap.LengthFixed() < 440_fx * size.width)
            work.Image()->DrawSegment(gap, 307_fx * size.pen);
    }
}

/// Not several holes with a tall largest one, nor a largest hole level with the middle.
CDecision TestHoles(const CSizes& size, const CMultipleContourParts& holes) {
    if (!holes)
        return GoOn;
    const CConnectedContour largest = holes.LargestContour();
    if (holes.Count() > 1 && ContourHeight(largest) > 3 * size.pen)
        return DontKnow();
    if (largest.ContourHeight() > 2) {
        const CFixedNumber reach = Max(307_fx * BoxHeight(largest), 512_fx * size.pen);
        if (Abs(Pixels(size.box.Center().y - largest.BoundingRect().Center().y)) <= reach)
            return DontKnow();
    }
    return GoOn;
}

/// A short link between the right of the outline and a hole of the upper half, near the middle column, is erased
/// when the outline has a bay from the left there.
void CutUpperLink(const CSizes& size, CImageView& work, const CConnectedContour& outline) {
    const CConnectedContour hole = outline.LargestChildContourInRect(size.box.SubRect(0_fx, 0_fx, 1024_fx, 512_fx));
    const CContourPixel upperRight =
        outline.ExtremePixelInRect(30, outline.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 716_fx));
    const CContourPixel topRight = outline.ExtremePixel(-30);
    const auto rightSide = Between(topRight, upperRight);
    if (!hole || !rightSide)
        return;
    const CImagePoint topMiddle = size.box.TopSide().PointAt(542_fx);
    if (!(Abs(Pixels(hole.BoundingRect().Center().x - topMiddle.X())) < BoxWidth(hole)))
        return;

    const auto holeRight = Between(hole.ExtremePixel(100), hole.ExtremePixel(-100));
    const CFixedNumber bay = rightSide.ConcavityDepth(180, Bend::Left);
    if (holeRight && bay > 92_fx * size.width && bay < 2150_fx * size.pen) {
        const CImageSegment link = holeRight.DistanceTo(rightSide);
        if (link.LengthFixed() - 1_px < 512_fx * size.pen &&
            Pixels(link.BoundingRect().left - size.firstColumn) > 563_fx * size.width)
            work.Image()->EraseRect(link.BoundingRect());
    }
}

/// The outline and its two arcs: the left one from the lower left up to the upper left, the right one from the top
/// down to the lower right.
struct CArcs {
    CConnectedContour outline;
    CSingleContourPart left;
    CSingleContourPart right;
};

CArcs FindArcs(const CSizes& size, const CImageView& work) {
    const CConnectedContour outline = ContourOf(work.Extreme(-150));
    const CContourPixel leftTop = work.Extreme(size.box.SubRect(0_fx, 0_fx, 1024_fx, 440_fx), -165);
    const CContourPixel leftBottom = work.Extreme(size.box.SubRect(0_fx, 808_fx, 1024_fx, 1024_fx), 143);
    const auto left = Between(leftBottom, leftTop);
    const CContourPixel rightBottom = work.Extreme(35);
    const CContourPixel rightTop = work.Extreme(size.box.SubRect(0_fx, 0_fx, 1024_fx, 307_fx), -35);
    const auto right = Between(rightTop, rightBottom);
    return {outline, left, right};
}

/// Both arcs are wide, overlap across the middle, are deeply hollow towards each other and have at most one deep
/// notch each.
bool AreOppositeArcs(const CSizes& size, const CArcs& arcs) {
    if (!arcs.left)
        return false;
    if (!arcs.right)
        return false;
    if (!(BoxWidth(arcs.left) > 440_fx * size.width))
        return false;
    if (!(BoxWidth(arcs.right) > 440_fx * size.width))
        return false;
    if (!(arcs.left.BoundingRect().right - arcs.right.BoundingRect().left > 1))
        return false;
    if (!(arcs.left.ConcavityDepth(0, Bend::Left) > 399_fx * size.width))
        return false;
    if (!(arcs.right.ConcavityDepth(180, Bend::Left) > 358_fx * size.width))
        return false;
    if (!(arcs.right.ConcavityCount(180, 102_fx * size.width, Bend::Left) <= 1))
        return false;
    if (!(arcs.left.ConcavityCount(0, 102_fx * size.width, Bend::Left) <= 1))
        return false;
    return true;
}

/// The places on the arcs and the outline that the later tests measure.
struct CLandmarks {
    CContourPixel leftBay;   ///< the bottom of the left arc's hollow
    CContourPixel rightBay;  ///< likewise of the right arc
    CContourPixel leftTip;   ///< the inner end of the left arc, at its top
    CContourPixel rightTip;  ///< the inner end of the right arc, at its bottom
    CContourPixel upperRight;
    CSingleContourPart upperDrop;  ///< from the upper right down to where a ray leaves the stroke
    CSingleContourPart lowerRise;  ///< from the lower left up likewise
};

CLandmarks FindLandmarks(const CImageView& work, const CArcs& arcs) {
    const CContourPixel leftBay = arcs.left.ConcavityPixel(0, Bend::Left);
    const CContourPixel rightBay = arcs.right.ConcavityPixel(180, Bend::Left);
    const CContourPixel leftTip =
        arcs.left.ExtremePixelInRect(-93, arcs.left.BoundingRect().SubRect(583_fx, 0_fx, 1024_fx, 1024_fx));
    const CContourPixel rightTip =
        arcs.right.ExtremePixelInRect(87, arcs.right.BoundingRect().SubRect(0_fx, 0_fx, 440_fx, 1024_fx));
    const CImageRect outlineBox = arcs.outline.BoundingRect();
    const CContourPixel upperRight =
        arcs.outline.ExtremePixelInRect(-15, outlineBox.SubRect(0_fx, 0_fx, 563_fx, 1024_fx));
    const CContourPixel belowUpperRight = work.Exit(upperRight, 90);
    const auto upperDrop = Between(upperRight, belowUpperRight);
    const CContourPixel lowerLeft =
        arcs.outline.ExtremePixelInRect(165, outlineBox.SubRect(460_fx, 0_fx, 1024_fx, 1024_fx));
    const CContourPixel aboveLowerLeft = work.Exit(lowerLeft, -90);
    const auto lowerRise = Between(lowerLeft, aboveLowerLeft);
    return {leftBay, rightBay, leftTip, rightTip, upperRight, upperDrop, lowerRise};
}

/// A stroke straight across a row near the top, or near the bottom, with a notch in its outer side deeper than the
/// line's scale.
CDecision TestStraightEnds(const CFirstLevelRun& run, const CSizes& size, const CImageView& work,
                           const CConnectedContour& outline) {
    const int inset = FixedRound(Max(1_px, 307_fx * size.pen));
    const int margin = FixedRound(Max(1_px, 512_fx * size.pen));

    const int topRow = size.box.top + inset + 1;
    const CContourPixel topLeft = work.Hit(CImagePoint::Make(size.box.left, topRow), 0);
    const CContourPixel topRight = work.Hit(CImagePoint::Make(size.box.right, topRow), 180);
    if (topLeft && topRight && DeltaX(topRight, topLeft) < 1126_fx * size.pen &&
        Pixels(topLeft.X() - size.firstColumn) < 583_fx * size.width &&
        Pixels(topRight.X() - size.firstColumn) < 716_fx * size.width) {
        const CImageRect band =
            CImageRect::FromPoints(CImagePoint::Make(topLeft.X() - margin, size.box.top),
                                   CImagePoint::Make(topRight.X() + margin, size.box.LeftSide().PointAt(307_fx).y));
        const CContourPixel bandLeft = outline.ExtremePixelInRect(-175, band);
        const CContourPixel bandRight = outline.ExtremePixelInRect(-5, band);
        const auto top = Between(bandLeft, bandRight);
        if (top && top.MaxConcavityDepth(-90) > run.LineScale())
            return DontKnow();
    }

    const int bottomRow = size.lastRow - inset;
    const CContourPixel bottomLeft = work.Hit(CImagePoint::Make(size.box.left, bottomRow), 0);
    const CContourPixel bottomRight = work.Hit(CImagePoint::Make(size.box.right, bottomRow), 180);
    if (bottomLeft && bottomRight && DeltaX(bottomRight, bottomLeft) < 1126_fx * size.pen &&
        Pixels(bottomLeft.X() - size.firstColumn) > 215_fx * size.width &&
        Pixels(bottomRight.X() - size.firstColumn) > 399_fx * size.width) {
        const CImageRect band =
            CImageRect::FromPoints(CImagePoint::Make(bottomLeft.X() - margin, size.box.LeftSide().PointAt(665_fx).y),
                                   CImagePoint::Make(bottomRight.X() + margin, size.box.bottom));
        const CContourPixel bandLeft = outline.ExtremePixelInRect(175, band);
        const CContourPixel bandRight = outline.ExtremePixelInRect(5, band);
        const auto bottom = Between(bandRight, bandLeft);
        if (bottom && bottom.MaxConcavityDepth(90) > run.LineScale())
            return DontKnow();
    }
    return GoOn;
}

/// Nine shapes that are something else: a right side dented from the left, a low notch under a flat top, a hole low
/// in the middle, hollows too level or too far apart, a notch in the right arc's top, a plain diagonal from the upper
/// left to the upper right, a right arc that sinks low at its end, and a straight top or bottom with a notch.
CDecision TestShape(const CFirstLevelRun& run, const CSizes& size, const CImageView& work,
                    const CMultipleContourParts& holes, const CArcs& arcs, const CLandmarks& marks) {
    const CSingleContourPart& upperDrop = marks.upperDrop;
    const CSingleContourPart& lowerRise = marks.lowerRise;
    if (lowerRise && arcs.left.ConcavityDepth(180, Bend::Right) > 215_fx * size.width &&
        lowerRise.ConcavityDepth(0, Bend::Left) >= 1_px)
        return DontKnow();
    if (upperDrop && lowerRise && lowerRise.MaxConcavityDepth(-90) > Max(1_px, 716_fx * size.pen) &&
        upperDrop.ConcavityDepth(90, Bend::Right) < 1_px &&
        Pixels(size.lastRow - arcs.left.ExtremePixel(10).Y()) > size.pen)
        return DontKnow();
    if (holes) {
        const CConnectedContour largest = holes.LargestContour();
        const CImagePoint holeCentre = largest.BoundingRect().Center();
        if (largest.ContourWidth() > 2 && Abs(Pixels(holeCentre.x - size.box.Center().x)) < 215_fx * size.width &&
            Pixels(holeCentre.y - size.box.Center().y) > 153_fx * size.height)
            return DontKnow();
    }
    // Never false: both arcs were found hollow towards each other, so both hollows have a deepest pixel.
    if (marks.leftBay && marks.rightBay) {
        const CFixedNumber bayDrop = DeltaY(marks.leftBay, marks.rightBay);
        if (bayDrop < 215_fx * size.height || bayDrop > 768_fx * size.height)
            return DontKnow();
    }
    if (arcs.right.ConcavityDepth(90, Bend::Left) > Max(1_px, 71_fx * size.height))
        return DontKnow();

    const CContourPixel diagonalEnd = work.Extreme(size.box.SubRect(512_fx, 0_fx, 1024_fx, 1024_fx), -50);
    const CContourPixel diagonalStart = work.Extreme(size.box.SubRect(0_fx, 0_fx, 1024_fx, 440_fx), 165);
    const auto diagonal = Between(diagonalStart, diagonalEnd);
    if (diagonal && diagonal.FirstPoint() != diagonal.LastPoint() &&
        diagonal.ChordDeviationPos() < Max(307_fx * size.pen, 102_fx * Pixels(diagonal.Length())) &&
        diagonal.ChordDeviationNeg() < 215_fx * BoxWidth(diagonal) && upperDrop &&
        upperDrop.ConcavityDepth(90, Bend::Right) <= 1_px)
        return DontKnow();

    const CContourPixel lowerRight =
        arcs.outline.ExtremePixelInRect(120, arcs.outline.BoundingRect().SubRect(512_fx, 0_fx, 1024_fx, 1024_fx));
    const auto rightEnd = Between(marks.rightBay, lowerRight);
    if (rightEnd && Pixels(size.lastRow - rightEnd.ExtremePixel(-17).Y()) < 215_fx * size.height &&
        Pixels(size.lastRow - rightEnd.ExtremePixel(10).Y()) < 102_fx * size.height)
        return DontKnow();

    return TestStraightEnds(run, size, work, arcs.outline);
}

/// The stretches of the upper half that the tests of a low left hollow measure.
struct CUpperParts {
    CSingleContourPart rightArm;  ///< from the right arc's inner end up the upper right
    CSingleContourPart leftArm;   ///< from the left arc's inner end up the upper left
    CSingleContourPart middle;    ///< from the upper right into the right arc's hollow
    CSingleContourPart lower;     ///< from the lower left into the left arc's hollow
    CFixedNumber armGap;          ///< the nearest of the right arc to the left arm's start
    CFixedNumber middleBay;
    CFixedNumber lowerBay;
};

/// A bend in the upper left, or a bay under the top, that makes the shape plain.
CDecision TestUpperLeftBend(const CSizes& size, const CConnectedContour& outline, const CUpperParts& parts,
                            CFixedNumber topPen) {
    const CContourPixel bendStart = parts.leftArm.ExtremePixel(143);
    const CContourPixel bendEnd = parts.leftArm.ExtremePixel(-110);
    const auto bend = Between(bendStart, bendEnd);
    if (!bend)
        return GoOn;
    const int along = bend.FittedLine().direction;
    const CFixedNumber extent = bend.ExtentAlong(along);
    const int across = NormalizeAngle(along - 90);
    if (extent > 3 * size.pen) {
        if (bend.ConcavityDepth(across, Bend::Right) > 153_fx * extent)
            return Approved();
        if (MeasureAroundExtremePixel(bend, across) <= Min(size.pen, 102_fx * extent) &&
            parts.middleBay < Min(3_px, 215_fx * size.width))
            return DontKnow();
    }

    const CContourPixel topRight = outline.ExtremePixel(-30);
    const CContourPixel topLeft = outline.ExtremePixel(-150);
    const auto top = Between(topLeft, topRight);
    if (!top)
        return GoOn;
    const CContourPixel topBay = top.ConcavityPixel(-90, Bend::Right);
    if (topBay && Pixels(topBay.X() - size.firstColumn) < 563_fx * size.width && top.FirstPoint() != top.LastPoint() &&
        top.ChordDeviationNeg() > 133_fx * BoxWidth(top) && top.ChordDeviationNeg() > 440_fx * topPen &&
        parts.armGap < 1689_fx * size.pen)
        return Approved();
    if (parts.middleBay > Min(3_px, 174_fx * size.width) &&
        Pixels(outline.ExtremePixel(-110).X() - size.firstColumn) > 1_px)
        return Approved();
    return GoOn;
}

/// For a tall shape: a flat top and a straight upper left side meeting at a right angle name the five; plain arms
/// below the hollows decide as well.
CDecision TestTallShape(CFirstLevelRun& run, const CSizes& size, const CImageView& work,
                        const CConnectedContour& outline, const CLandmarks& marks, const CUpperParts& parts) {
    if (Pixels(size.lastRow - parts.rightArm.ExtremePixel(-30).Y()) > 512_fx * size.height && size.width > 3 * size.pen)
        return DontKnow();
    const CContourPixel acrossHollow = work.Exit(marks.rightBay, 180);
    const auto hollowFloor = Between(marks.leftBay, acrossHollow);
    const CImageRect outlineBox = outline.BoundingRect();
    const CContourPixel upperLeft = outline.ExtremePixelInRect(-77, outlineBox.SubRect(0_fx, 0_fx, 563_fx, 1024_fx));
    const CContourPixel topLeft = outline.ExtremePixel(-143);
    const auto leftWall = Between(marks.leftBay, topLeft);
    if (!hollowFloor || !leftWall)
        return GoOn;

    const CImageLine rightTangent = parts.rightArm.VerticalTangent(215_fx);
    const CImageLine leftTangent = parts.leftArm.VerticalTangent(215_fx);
    if (leftTangent.origin.IsDefined() && rightTangent.origin.IsDefined() &&
        Abs(parts.middleBay - parts.lowerBay) < 358_fx * size.pen) {
        const CImageLine topLine = CImageLine::FromSegment(size.box.TopSide());
        const CImageLine bottomLine = CImageLine::FromSegment(size.box.BottomSide());
        const CContourPixel leftTop = parts.leftArm.PixelTowards(LineIntersection(run, leftTangent, topLine), 90);
        const CContourPixel leftBottom =
            parts.leftArm.PixelTowards(LineIntersection(run, leftTangent, bottomLine), -90);
        const CContourPixel rightTop = parts.rightArm.PixelTowards(LineIntersection(run, rightTangent, topLine), 90);
        const CContourPixel rightBottom =
            parts.rightArm.PixelTowards(LineIntersection(run, rightTangent, bottomLine), -90);
        if (leftTop && leftBottom && rightTop && rightBottom &&
            DeltaY(leftBottom, leftTop) + 1_px > 307_fx * ContourHeight(outline) &&
            DeltaY(rightBottom, rightTop) + 1_px > 337_fx * ContourHeight(outline)) {
            const CImageLine outlineBottom = CImageLine::FromSegment(outlineBox.BottomSide());
            const CContourPixel corner =
                parts.rightArm.NearestPixel(LineIntersection(run, rightTangent, outlineBottom));
            const CContourPixel leftLow = outline.ExtremePixelInRect(100, outlineBox.LeftHalf());
            if (leftLow.Point() != corner.Point() && rightTop.Point() != corner.Point()) {
                const int angle = AngleDifference(Direction(corner, leftLow), Direction(corner, rightTop));
                if (AngleInSector(angle, 77, 103)) {
                    run.AddProbable("5"_grapheme, 100);
                    return Approved();
                }
            }
        }
    }

    if (leftWall.HullDeviation(Bend::Left) > 1740_fx * Max(size.pen, 133_fx * size.height))
        return DontKnow();
    if (hollowFloor.HullDeviation(Bend::Left) < 645_fx * size.pen &&
        Pixels(outline.ExtremePixel(-137).Y() - upperLeft.Y()) > 89_fx * size.height)
        return Approved();
    if (hollowFloor.HullDeviation(Bend::Left) < 307_fx * size.pen &&
        Pixels(outline.ExtremePixel(-165).Y() - upperLeft.Y()) > 89_fx * size.height)
        return Approved();
    return GoOn;
}

/// When the left hollow lies low: a thin bottom stroke, a notch in the left arc's bottom, a hole, dents in the upper
/// arms, a wide gap between the arms, a deep hollow in the middle or below, decide; so may the upper left and, for a
/// tall shape, the corner of a five.
CDecision TestUpperAndMiddle(CFirstLevelRun& run, const CSizes& size, const CImageView& work, const CArcs& arcs,
                             const CLandmarks& marks, CFixedNumber topPen) {
    const CConnectedContour& outline = arcs.outline;
    const CContourPixel bottomExit = work.Exit(size.box.BottomSide().PointAt(440_fx), -90);
    const CContourPixel topExit = work.Exit(size.box.TopSide().PointAt(583_fx), 90);
    if (size.width > 440_fx * size.height && bottomExit && topExit) {
        const CContourPixel bottomNext = work.Hit(bottomExit, -90);
        const CContourPixel topNext = work.Hit(topExit, 90);
        if (bottomNext && topNext && Pixels(size.lastRow - bottomExit.Y()) < 215_fx * size.height &&
            DeltaY(bottomExit, bottomNext) < 665_fx * DeltaY(topNext, topExit))
            return DontKnow();
    }
    if (arcs.left.ConcavityDepth(90, Bend::Right) > 66_fx * size.height)
        return DontKnow();
    if (outline.HoleCount(2_px) > 0)
        return DontKnow();

    const CContourPixel rightArmEnd = outline.ExtremePixelInRect(165, size.box.SubRect(307_fx, 0_fx, 1024_fx, 1024_fx));
    const auto rightArm = Between(marks.rightTip, rightArmEnd);
    const CContourPixel leftArmEnd = outline.ExtremePixelInRect(-21, size.box.SubRect(0_fx, 0_fx, 665_fx, 1024_fx));
    const auto leftArm = Between(marks.leftTip, leftArmEnd);
    if (leftArm && leftArm.HullDeviation(Bend::Right) > 102_fx * size.width)
        return DontKnow();
    if (rightArm && rightArm.HullDeviation(Bend::Right) > 102_fx * size.width)
        return DontKnow();

    CContourPixel middleStart =
        outline.ExtremePixelInRect(-165, outline.BoundingRect().SubRect(583_fx, 0_fx, 1024_fx, 1024_fx));
    middleStart = TurnTowards(middleStart, 0);
    CContourPixel lowerStart = outline.ExtremePixelInRect(15, size.box.SubRect(0_fx, 0_fx, 440_fx, 1024_fx));
    lowerStart = TurnTowards(lowerStart, 180);
    const auto middle = Between(middleStart, marks.rightBay);
    const auto lower = Between(lowerStart, marks.leftBay);
    if (!rightArm || !leftArm || !middle || !lower)
        return GoOn;

    const CContourPixel nearLeftArm = arcs.right.PixelInSector(leftArm.FirstPoint(), -90, -21);
    const CFixedNumber armGap =
        Min(Distance(leftArm.FirstPoint(), rightArm.FirstPoint()), Distance(leftArm.FirstPoint(), nearLeftArm.Point()));
    if (armGap > 440_fx * (size.width - 1_px))
        return DontKnow();

    const CFixedNumber middleBay = middle.ConcavityDepth(90, Bend::Right);
    const CFixedNumber lowerBay = lower.ConcavityDepth(-90, Bend::Right);
    const CContourPixel leftArmTop = leftArm.ExtremePixel(165);
    const CFixedNumber leftArmRise = Pixels(leftArm.FirstPoint().y - leftArmTop.Y());
    const CContourPixel rightArmBottom = rightArm.ExtremePixel(-15);
    const CFixedNumber rightArmDrop = Pixels(rightArmBottom.Y() - rightArm.FirstPoint().y);
    const CContourPixel middleLeft = middle.ExtremePixel(-70);
    const CFixedNumber middleWidth = Pixels(middle.BoundingRect().right - middleLeft.X());
    if (middleWidth > Max(1_px, 716_fx * size.pen) && size.width > 5 * size.pen &&
        Pixels(middle.ExtremePixel(-21).Y() - middle.BoundingRect().top) > middleWidth &&
        rightArm.DistanceToPoint(middle.ExtremePixel(110).Point()) < 788_fx * size.pen)
        return DontKnow();
    if (lowerBay > 307_fx * size.height && lowerBay > 563_fx * size.width &&
        Pixels(lower.ExtremePixel(-110).X() - lower.BoundingRect().left) > Max(1_px, 716_fx * size.pen))
        return DontKnow();

    const CUpperParts parts{rightArm, leftArm, middle, lower, armGap, middleBay, lowerBay};
    if (rightArmDrop > Max(3_px, 71_fx * size.height) && leftArmRise > 440_fx * rightArmDrop) {
        if (const CDecision end = TestUpperLeftBend(size, outline, parts, topPen))
            return end;
    }

    const CContourPixel upperLeft =
        outline.ExtremePixelInRect(-159, outline.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 440_fx));
    if (middleBay > 716_fx * size.pen && Pixels(size.lastRow - arcs.left.ExtremePixel(30).Y()) < 2 * size.pen &&
        Pixels(upperLeft.Y() - size.firstRow) > 51_fx * (size.height - 1_px))
        return Approved();

    if (size.box.Height() > size.box.Width())
        return TestTallShape(run, size, work, outline, marks, parts);
    return GoOn;
}

/// The lower left: the hollow of the left arc must lead up to the upper left without a step, a notch or a long
/// drop; the outline has no sharp upper left corner, a plain upper drop and no low right end.
CDecision TestLowerLeft(const CSizes& size, const CArcs& arcs, const CLandmarks& marks) {
    const CConnectedContour& outline = arcs.outline;
    const CSingleContourPart& upperDrop = marks.upperDrop;
    if (BoxWidth(arcs.left) > 512_fx * size.width) {
        const CContourPixel bay = arcs.left.ConcavityPixel(0, Bend::Left);
        const CContourPixel upperLeft = outline.ExtremePixel(-135);
        const auto inside = Between(bay, upperLeft);
        if (inside && upperDrop && upperDrop.ConcavityDepth(90, Bend::Right) < 2_px &&
            (DeltaY(inside.ExtremePixel(165), inside.ExtremePixel(-165)) > 307_fx * size.height ||
             DeltaY(inside.ExtremePixel(170), inside.ExtremePixel(-155)) > 3 * size.pen))
            return DontKnow();
        if (inside && inside.ConcavityDepth(90, Bend::Right) > 337_fx * size.pen)
            return DontKnow();
        if (inside && upperDrop && Pixels(size.lastRow - inside.ExtremePixel(-17).Y()) > 604_fx * size.width &&
            upperDrop.ConcavityDepth(90, Bend::Right) <= Max(1_px, 71_fx * size.height))
            return DontKnow();
        if (!inside)
            return DontKnow();
        const CContourPixel insideTop = inside.ExtremePixel(-159);
        const CContourPixel rightTop = arcs.right.ExtremePixel(-159);
        // Never false: both parts hold pixels (the right arc was required before the rule went on, the inner stretch
        // just above), and the extreme pixel of a part over the whole plane is always defined.
        if (insideTop && rightTop && Pixels(rightTop.Y() - size.firstRow) > size.pen &&
            DeltaY(insideTop, rightTop) > Max(1_px, 66_fx * size.height) && upperDrop &&
            upperDrop.ConcavityDepth(90, Bend::Right) < size.pen)
            return DontKnow();
    }

    const auto rise = Between(marks.leftBay, marks.upperRight);
    if (rise && rise.DistanceToPoint(rise.BoundingRect().PointAtFraction(0_fx, 0_fx)) <
                    35_fx * Pixels(size.box.Diagonal().Length()))
        return DontKnow();
    if (upperDrop && upperDrop.ConcavityDepth(180, Bend::Right) >= 1_px &&
        upperDrop.ConcavityDepth(90, Bend::Left) < 1_px)
        return DontKnow();
    if (Pixels(size.lastRow - outline.ExtremePixel(15).Y()) > Max(307_fx * size.height, 512_fx * size.width))
        return DontKnow();
    return GoOn;
}

}  // namespace

// Two opposite arcs, one above the other.
CDecision RuleA219(CFirstLevelRun& run) {
    const CSizes size = SizesOf(run);
    if (const CDecision end = TestProportions(run, size))
        return end;

    CImageView work = run.WorkCopy();
    JoinUpperRightPiece(size, work);
    JoinLowerLeftPiece(size, work);
    const CConnectedContour outline = ContourOf(work.Extreme(-100));
    const CMultipleContourParts holes = outline.HolesAsSet();
    if (const CDecision end = TestHoles(size, holes))
        return end;

    CutUpperLink(size, work, outline);
    if (work.CountContours(102_fx * size.height) > 1)
        return DontKnow();

    const CArcs arcs = FindArcs(size, work);
    // Without the two arcs there is nothing to say, and the record stays as it was made.
    if (!AreOppositeArcs(size, arcs))
        return DontKnow();

    const CLandmarks marks = FindLandmarks(work, arcs);
    if (const CDecision end = TestShape(run, size, work, holes, arcs, marks))
        return end;

    const CFixedNumber topPen = work.PenWidthInRect(work.Frame().SubRect(0_fx, 0_fx, 1024_fx, 307_fx));
    // Never false: both arcs were found hollow towards each other, so both hollows have a deepest pixel; and the
    // shape test has already turned away a smaller drop, which can equal this one only when the height is a
    // multiple of 1024 pixels.
    if (marks.leftBay && marks.rightBay && DeltaY(marks.leftBay, marks.rightBay) > 215_fx * size.height &&
        DeltaY(marks.leftTip, marks.rightTip) >= 0_px) {
        if (const CDecision end = TestUpperAndMiddle(run, size, work, arcs, marks, topPen))
            return end;
    }
    if (const CDecision end = TestLowerLeft(size, arcs, marks))
        return end;
    return Approved();
}

}  // namespace Draveth::Rules
