// A tall stem on the right whose foot curls round to the left, and nothing more: no hole, no bar across the
// top, no bowl. A wide image of three or more pieces is rejected. A broken-off end of the curl is first joined to
// the stem, and a small hole where the curl closes on itself is cut open.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// A wide image of three pieces or more is not the letter, unless its font is italic or a printer's.
CDecision TestPieces(const CFirstLevelRun& run) {
    if (!run.IsItalic() && !run.IsPrinter() && run.CountContours(3_px) >= 3 &&
        run.Width() - 1_px > 768_fx * (run.Height() - 1_px))
        return Rejected();
    return GoOn;
}

/// Seen from the right, between the rays at a quarter and at three quarters of the height: neither the stretch
/// between the places where the rays leave the ink nor that between where they meet it has a deep bay or tip, nor
/// a bay and a tip at one level.
CDecision TestRightBays(const CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const CImageLine upperRay = run.RayFromRight(256_fx);
    const CImageLine lowerRay = run.RayFromRight(768_fx);
    const CContourPixel upperExit = run.Exit(upperRay);
    const CContourPixel lowerExit = run.Exit(lowerRay);
    const CContourPixel upperHit = run.Hit(upperRay);
    const CContourPixel lowerHit = run.Hit(lowerRay);
    const auto behind = Between(lowerExit, upperExit);
    const auto front = Between(upperHit, lowerHit);
    // Never true, `!front`: a ray that left ink met it first, coming from the frame's paper onto the outer contour of
    // the piece it left; both left one contour, so one piece, and the hits lie on its outer contour in two rows.
    if (!behind || !front)
        return GoOn;

    const CContourPixel behindTip = behind.ConcavityPixel(180, Bend::Right);
    const CContourPixel frontBay = front.ConcavityPixel(180, Bend::Left);
    if (behindTip && frontBay) {
        if (Abs(DeltaY(frontBay, behindTip)) < 2_px && behind.MaxConcavityDepth(180) >= Max(2_px, 512_fx * pen))
            return DontKnow();
    }
    const CContourPixel behindBay = behind.ConcavityPixel(0, Bend::Left);
    const CContourPixel frontTip = front.ConcavityPixel(0, Bend::Right);
    if (behindBay && frontTip) {
        const CFixedNumber level = DeltaY(frontTip, behindBay) - 512_fx;
        if (Abs(level) < 2_px &&
            Max(behind.MaxConcavityDepth(0), front.MaxConcavityDepth(0)) >= Max(1_px, 358_fx * pen, 51_fx * width))
            return DontKnow();
    }
    if (behind.ConcavityDepth(180, Bend::Right) > Max(1_px, 174_fx * width))
        return DontKnow();
    if (front.ConcavityDepth(0, Bend::Right) > Max(1_px, 174_fx * width))
        return DontKnow();
    return GoOn;
}

/// Neither too wide nor too narrow, and standing on the line at about the height of a letter.
CDecision TestSize(const CFirstLevelRun& run) {
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber letterHeight = run.LetterHeight();
    if (width > (run.IsBold() ? 1536_fx : 1126_fx) * height)
        return DontKnow();
    const CFixedNumber descent = Pixels(run.ImageRect().bottom - run.BaseRow());
    if (descent > 890_fx * letterHeight)
        return DontKnow();
    if (descent < -307_fx * letterHeight)
        return DontKnow();
    if (letterHeight > 1126_fx * height)
        return DontKnow();
    if (letterHeight < 337_fx * height)
        return DontKnow();
    if (width < 215_fx * height)
        return DontKnow();
    return GoOn;
}

/// Where a short piece lies at the lower left, close to a much taller one, in an upright image, a thin line joins them.
void BridgeShortPiece(const CFirstLevelRun& run, const CImageView& work) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect box = run.ImageRect();
    const CConnectedContour leftPiece = ContourOf(work.Extreme(150));
    const CConnectedContour rightPiece = ContourOf(work.Extreme(30));
    if (leftPiece.SameContour(rightPiece))
        return;
    if (box.Height() <= box.Width())
        return;
    if (ContourHeight(leftPiece) >= 358_fx * run.Height())
        return;
    if (ContourHeight(rightPiece) <= 1740_fx * ContourHeight(leftPiece))
        return;
    const CContourPixel rightEnd = rightPiece.ExtremePixel(150);
    const CContourPixel leftEnd = leftPiece.NearestPixel(rightEnd.Point());
    const CImageSegment join = Segment(leftEnd, rightEnd);
    if (join.LengthFixed() >= 1331_fx * pen)
        return;
    if (!AngleInSector(join.Direction(), -70, 77))
        return;
    work.Image()->DrawSegment(join, 307_fx * pen);
}

/// A small hole in the lower part, near the middle column, whose wall to the bottom of the outline is thinner than
/// half a pen is opened along the wall's narrowest place.
CImageView OpenLowHole(const CFirstLevelRun& run, const CImageView& work) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect box = run.ImageRect();
    const CConnectedContour outline = ContourOf(work.Extreme(50));
    const CImageRect lowPart = run.Region(102_fx, 716_fx, 890_fx, 1024_fx);
    const CConnectedContour hole = outline.LargestChildContourInRect(lowPart);
    CImageRect lowerHalf = outline.BoundingRect();
    lowerHalf.top = static_cast<int16_t>(lowerHalf.top + (lowerHalf.bottom - lowerHalf.top + 1) / 2);
    const CContourPixel lowerRight = outline.ExtremePixelInRect(-100, lowerHalf);
    const CContourPixel lowerLeft = outline.ExtremePixelInRect(170, lowerHalf);
    const auto bottom = Between(lowerLeft, lowerRight);
    if (!hole)
        return work;
    if (!bottom)
        return work;
    if (ContourHeight(hole) >= 174_fx * ContourHeight(outline))
        return work;
    const int middle = (box.left + box.right) / 2;
    const CImageRect holeBox = hole.BoundingRect();
    const int holeMiddle = (holeBox.left + holeBox.right) / 2;
    if (Abs(Pixels(holeMiddle - middle)) >= 215_fx * ContourWidth(outline))
        return work;
    const CImageSegment wall = bottom.DistanceToContourOf(hole);
    if (wall.LengthFixed() >= 512_fx * pen)
        return work;
    return DeriveImageAlongSegment(run, work, wall, 1331_fx);
}

/// The outline of the mended image and the stretches of it that the shape tests measure.
struct CLetterShape {
    CImageView work;
    CConnectedContour outline;
    CImageRect outlineBox;
    CFixedNumber outlineHeight;
    CFixedNumber outlineWidth;
    CSingleContourPart hook;          ///< from the stem low on the right, round the foot, up to the stem's left side
    CSingleContourPart upperOutline;  ///< the rest of that contour: up the stem's left side, over the top and down
    CSingleContourPart underside;     ///< from the stem low on the right, round the bottom, to the curl's end
    CSingleContourPart footToStem;    ///< from the lower right, round the foot, up to the stem's left side
    CSingleContourPart leftSide;      ///< from the lower left up to the upper left
    CSingleContourPart rightSide;     ///< from the upper right down to the lower right
};

/// The stretches, or an end without an answer where one cannot be formed or the image is not one piece.
CDecision TraceShape(const CFirstLevelRun& run, CLetterShape& shape) {
    const CImageView& work = shape.work;
    shape.outline = ContourOf(work.Extreme(50));
    shape.outlineBox = shape.outline.BoundingRect();
    shape.outlineHeight = ContourHeight(shape.outline);
    shape.outlineWidth = ContourWidth(shape.outline);
    const CImageRect& outlineBox = shape.outlineBox;

    const CContourPixel stemLow = work.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 716_fx), 77);
    const CContourPixel stemInside = work.Exit(run.RayFromRight(440_fx));
    const CContourPixel lowerLeft = shape.outline.ExtremePixel(150);
    const CContourPixel lowerRight = shape.outline.ExtremePixel(30);
    const CImageRect belowMiddle = outlineBox.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx);
    const CImageRect nearTop = outlineBox.SubRect(0_fx, 0_fx, 1024_fx, 307_fx);
    const CContourPixel leftTop = shape.outline.ExtremePixelInRect(-150, nearTop);
    const CContourPixel leftBottom = shape.outline.ExtremePixelInRect(150, belowMiddle);
    const CContourPixel rightBottom = shape.outline.ExtremePixelInRect(30, belowMiddle);
    const CContourPixel rightTop = shape.outline.ExtremePixelInRect(-30, nearTop);
    shape.hook = Between(stemLow, stemInside);
    shape.upperOutline = Between(stemInside, stemLow);
    shape.underside = Between(stemLow, lowerLeft);
    shape.footToStem = Between(lowerRight, stemInside);
    shape.leftSide = Between(leftBottom, leftTop);
    shape.rightSide = Between(rightTop, rightBottom);

    // Never true, `!shape.upperOutline`: it joins the hook's two pixels the other way round, so it is formed when
    // the hook is.
    if (!shape.hook || !shape.upperOutline || !shape.underside || !shape.footToStem || !shape.leftSide ||
        !shape.rightSide || work.CountContours(1_px) != 1)
        return DontKnow();  // no answer: the record keeps what it had
    return GoOn;
}

/// The measures that several shape tests share.
struct CShapeMeasures {
    int slantNormal;             ///< across the line from near the top left to the bottom right corner
    CFixedNumber undersideTip;   ///< the deepest tip of the underside, from the right
    CFixedNumber footTip;        ///< the deepest tip round the foot, from the left
    CFixedNumber hookBay;        ///< the bay in the hook, from below
    CFixedNumber rightSideBay;   ///< the bay in the right side, from the left
    CFixedNumber upperDrop;      ///< of the upper outline's farthest pixel across that line, below the ink's top
    CFixedNumber upperTipLeft;   ///< the deepest tip of the upper outline, from the left
    CFixedNumber upperTipRight;  ///< the deepest tip of the upper outline, from the right
    CContourPixel topCorner;     ///< the outline's pixel farthest right and a little up, in its top
    CContourPixel bottomCorner;  ///< the one farthest right and a little down, in its bottom
    CFixedNumber bottomRise;     ///< of that corner above the ink's bottom
    CFixedNumber topDrop;        ///< of the top corner below the ink's top
};

/// The outline has no real hole.
CDecision TestHoles(const CLetterShape& shape) {
    const CMultipleContourParts holes = shape.outline.HolesAsSet();
    if (holes && holes.LargestContour().ContourDiameter().LengthFixed() > Max(2_px, 102_fx * shape.outlineHeight))
        return DontKnow();
    return GoOn;
}

CShapeMeasures Measure(const CFirstLevelRun& run, const CLetterShape& shape) {
    const CImageRect box = run.ImageRect();
    const CImagePoint rightBottom = box.PointAtFraction(1024_fx, 1024_fx);
    CShapeMeasures measures;
    measures.slantNormal = NormalizeAngle(Direction(box.TopSide().PointAt(102_fx), rightBottom) - 90);
    measures.undersideTip = shape.underside.ConcavityDepth(0, Bend::Right);
    measures.footTip = shape.footToStem.ConcavityDepth(180, Bend::Right);
    measures.hookBay = shape.hook.ConcavityDepth(90, Bend::Left);
    measures.rightSideBay = shape.rightSide.ConcavityDepth(180, Bend::Left);
    measures.upperDrop = run.FromInkTop(shape.upperOutline.ExtremePixel(measures.slantNormal));
    measures.upperTipLeft = shape.upperOutline.ConcavityDepth(180, Bend::Right);
    measures.upperTipRight = shape.upperOutline.ConcavityDepth(0, Bend::Right);
    measures.topCorner = shape.outline.ExtremePixelInRect(-13, shape.outlineBox.SubRect(0_fx, 0_fx, 1024_fx, 307_fx));
    measures.bottomCorner =
        shape.outline.ExtremePixelInRect(13, shape.outlineBox.SubRect(0_fx, 716_fx, 1024_fx, 1024_fx));
    measures.bottomRise = run.FromInkBottom(measures.bottomCorner);
    measures.topDrop = run.FromInkTop(measures.topCorner);
    return measures;
}

/// The underside, the upper outline and the hook have the proportions of the letter. Gives the right side's descent,
/// which the hook's end is tested against later.
CDecision TestHookAndUpperOutline(const CFirstLevelRun& run, const CLetterShape& shape, const CShapeMeasures& m,
                                  CSingleContourPart& rightDescent) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CSingleContourPart& upperOutline = shape.upperOutline;
    if (shape.underside.ExtremePixel(45).Point() == shape.underside.BoundingRect().PointAtFraction(1024_fx, 1024_fx))
        return DontKnow();
    if (m.upperTipRight > 2_px && m.upperTipLeft < 307_fx * m.upperTipRight)
        return DontKnow();
    if (m.upperTipRight > Max(2_px, 1331_fx * pen) && m.upperTipRight > 1239_fx * m.footTip)
        return DontKnow();
    if (pen > 3_px) {
        const CContourPixel rightBay = upperOutline.ConcavityPixel(0, Bend::Left);
        const CContourPixel leftBay = upperOutline.ConcavityPixel(180, Bend::Left);
        const auto waist = Between(rightBay, leftBay);
        if (waist && BoxWidth(waist) < 1740_fx * pen && Abs(DeltaY(leftBay, rightBay)) < pen &&
            Distance(rightBay, leftBay) <= 716_fx * pen) {
            if (upperOutline.ConcavityCount(180, 215_fx * pen, Bend::Left) == 1 &&
                upperOutline.ConcavityCount(0, 215_fx * pen, Bend::Left) == 1)
                return DontKnow();
            if (run.IsBold())
                return DontKnow();
        }
    }
    if (BoxWidth(upperOutline) > 3_px) {
        const CImageRect cornerRegion = upperOutline.BoundingRect().SubRect(0_fx, 0_fx, 307_fx, 512_fx);
        const auto leftEdge =
            Between(upperOutline.ExtremePixelInRect(175, cornerRegion), shape.outline.ExtremePixel(-110));
        if (leftEdge && leftEdge.HullDeviation(Bend::Right) > 51_fx * shape.outlineHeight)
            return DontKnow();
    }
    if (BoxHeight(shape.hook) > 716_fx * shape.outlineHeight)
        return DontKnow();
    if (DeltaX(m.topCorner, shape.outline.ExtremePixel(-55)) > 153_fx * width && m.topDrop > 133_fx * height)
        return DontKnow();

    CContourPixel descentEnd =
        shape.outline.ExtremePixelInRect(-77, shape.outlineBox.SubRect(0_fx, 215_fx, 1024_fx, 1024_fx));
    descentEnd = ContourOf(descentEnd).NearestPixelWithDirection(descentEnd.Point(), 90);
    rightDescent = Between(shape.outline.ExtremePixel(-110), descentEnd);
    if (rightDescent && m.bottomRise < 102_fx * height &&
        DeltaX(m.bottomCorner, shape.outline.ExtremePixel(65)) < 2_px && m.upperTipLeft > 153_fx * width &&
        rightDescent.ConcavityDepth(0, Bend::Right) <= 153_fx * width)
        return DontKnow();
    if (m.topDrop > m.bottomRise && m.hookBay < 3_px)
        return DontKnow();
    if (m.undersideTip > Max(1_px, 378_fx * pen, 102_fx * width))
        return DontKnow();
    if (BoxWidth(shape.hook) < 1239_fx * pen)
        return DontKnow();
    if (m.footTip < 716_fx * pen) {
        if (run.FromInkBottom(shape.underside.ExtremePixel(21)) < Min(pen, 3_px))
            return DontKnow();
    }
    if (m.upperDrop > Max(102_fx * height, 788_fx * pen) && m.hookBay < 512_fx * pen)
        return DontKnow();
    return GoOn;
}

/// The left side bows out with at most one bay, and the foot sits low and rounds off.
CDecision TestLeftSide(const CFirstLevelRun& run, const CLetterShape& shape, const CShapeMeasures& m) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber lineScale = run.LineScale();
    const CSingleContourPart& leftSide = shape.leftSide;
    if (leftSide.HullDeviation(Bend::Right) < Min(215_fx * width, pen))
        return DontKnow();
    if (leftSide.ConcavityCount(0, Max(2_px, 358_fx * pen), Bend::Left) > 1)
        return DontKnow();
    if (m.rightSideBay > Max(2_px, 512_fx * pen))
        return DontKnow();
    if (shape.upperOutline.ConcavityDepth(90, Bend::Left) > Max(307_fx * pen, lineScale, 51_fx * height))
        return DontKnow();
    const CContourPixel leftLow = leftSide.ExtremePixel(13);
    if (m.hookBay < 133_fx * height) {
        const CFixedNumber rise = run.FromInkBottom(leftLow);
        if (!run.IsBold() && rise > Max(2 * pen, 337_fx * height))
            return DontKnow();
        if (run.IsBold() && rise > Max(2 * pen, 440_fx * height))
            return DontKnow();
    }
    if (leftSide.ConcavityDepth(-90, Bend::Left) > Max(153_fx * height, 716_fx * pen))
        return DontKnow();
    const auto base = Between(shape.outline.ExtremePixel(21), shape.outline.ExtremePixel(165));
    if (base && base.ConcavityDepth(-90, Bend::Left) > lineScale)
        return DontKnow();
    const auto leftFoot = Between(leftSide.FirstPixel(), leftSide.ExtremePixel(-43));
    if (leftFoot) {
        const CFixedNumber footBow = leftFoot.HullDeviation(Bend::Right);
        if (m.upperTipLeft > m.footTip && footBow < 2150_fx)
            return DontKnow();
        const CImageRect box = run.ImageRect();
        const int footNormal =
            NormalizeAngle(Direction(box.TopSide().PointAt(378_fx), box.PointAtFraction(1024_fx, 1024_fx)) - 90);
        if (run.FromInkTop(leftFoot.ExtremePixel(footNormal)) > 378_fx * height)
            return DontKnow();
    }
    return GoOn;
}

/// The hook does not end in a square corner under a straight right side.
CDecision TestHookEnd(const CFirstLevelRun& run, const CLetterShape& shape, const CShapeMeasures& m,
                      const CSingleContourPart& rightDescent) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const CSingleContourPart& hook = shape.hook;
    const CContourPixel rightEnd = hook.ExtremePixel(73);
    if (FromRight(hook.BoundingRect(), rightEnd) < Min(160_fx * width, 583_fx * pen) && m.hookBay < 2_px &&
        rightDescent && rightDescent.ConcavityDepth(0, Bend::Right) < 2_px) {
        if (!run.IsBold())
            return DontKnow();
        const CImageLine flat = hook.HorizontalTangent(307_fx);
        const CImageLine upright = shape.rightSide.VerticalTangent(215_fx);
        if (flat.IsDefined() && upright.IsDefined()) {
            const CImagePoint corner = LineIntersection(run, flat, upright);
            // Never false: a level line and an upright one, both defined, always cross at a defined point.
            if (corner.IsDefined() && hook.DistanceToPoint(corner) < 112_fx * shape.outlineWidth)
                return DontKnow();
        }
    }
    const CContourPixel lowEnd = hook.ExtremePixel(17);
    if (FromBottom(hook.BoundingRect(), lowEnd) < Min(215_fx * width, 512_fx * pen) && m.hookBay < 2_px &&
        rightDescent && rightDescent.ConcavityDepth(0, Bend::Right) < 2_px && m.upperTipLeft > 1_px)
        return DontKnow();
    return GoOn;
}

/// The stem's right side, seen along its straight stretch, has no bar or arm leaning away from it at the top.
CDecision TestStem(const CFirstLevelRun& run, const CLetterShape& shape, const CShapeMeasures& m) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect box = run.ImageRect();
    const CImageRect& outlineBox = shape.outlineBox;
    const CConnectedContour& outline = shape.outline;
    const auto arm = Between(outline.ExtremePixelInRect(-70, outlineBox.SubRect(0_fx, 215_fx, 1024_fx, 1024_fx)),
                             outline.ExtremePixelInRect(30, outlineBox.SubRect(0_fx, 665_fx, 1024_fx, 808_fx)));
    if (!arm)
        return GoOn;
    const CImageLine axis = arm.FittedLine();
    const CFixedNumber lowerOffset = axis.DistanceToPoint(outline.ExtremePixel(77).Point());
    const CFixedNumber jointOffset = axis.DistanceToPoint(shape.hook.ExtremePixel(180).Point());
    if (jointOffset > pen && m.hookBay <= 1_px && m.upperTipLeft > 2_px && m.upperTipRight <= 1_px &&
        lowerOffset < Min(716_fx * pen, 112_fx * shape.outlineHeight))
        return DontKnow();

    const CImageLine tangent = arm.VerticalTangent(215_fx);
    if (!tangent.IsDefined())
        return GoOn;
    const int column = tangent.origin.X();
    const CImagePoint above = CImagePoint::Make(column - FixedRound(51_fx * shape.outlineWidth), box.top);
    const CContourPixel hitFromTop = shape.work.Hit(above, 90);
    const CContourPixel hitAlong = shape.work.Hit(tangent);
    if (hitAlong && hitFromTop && FromTop(outlineBox, hitAlong) > 112_fx * shape.outlineHeight &&
        FromTop(outlineBox, hitFromTop) > 89_fx * shape.outlineHeight &&
        shape.upperOutline.ConcavityDepth(180, Bend::Right) > 1_px)
        return DontKnow();

    const int band = FixedRound(307_fx * Height(outlineBox));
    const int left = column - FixedRound(pen) + 1;
    const CImageRect topBand =
        CImageRect::FromFixed(Pixels(left), Pixels(box.top), Pixels(box.right), Pixels(box.top + band));
    const CImageRect bottomBand =
        CImageRect::FromFixed(Pixels(left), Pixels(box.bottom - band), Pixels(box.right), Pixels(box.bottom));
    const int inkAtTop = shape.work.BlackPixelCount(topBand);
    const int inkAtBottom = shape.work.BlackPixelCount(bottomBand);
    const CFixedNumber balance = Pixels(inkAtTop - inkAtBottom) / Max(1_px, 512_fx * Pixels(inkAtTop + inkAtBottom));
    if (m.upperTipLeft > 512_fx * m.footTip && balance < 112_fx)
        return DontKnow();
    return GoOn;
}

/// The top is not much thicker than the bottom, the lower right does not bulge, and nothing notches the top.
CDecision TestFinish(const CFirstLevelRun& run, const CLetterShape& shape, const CShapeMeasures& m) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    if (run.FromInkTop(shape.upperOutline.ExtremePixel(-159)) > Max(102_fx * height, pen) && m.hookBay <= 1_px)
        return DontKnow();
    const CFixedNumber topPen = shape.work.PenWidthInRect(run.Rows(0_fx, 440_fx));
    const CFixedNumber bottomPen = shape.work.PenWidthInRect(run.Rows(512_fx, 1024_fx));
    if (bottomPen > 1_px && topPen > 2150_fx * bottomPen)
        return DontKnow();
    if (shape.underside.HullDeviation(Bend::Right) > Max(1_px, 512_fx * pen))
        return DontKnow();
    const auto lowerRightSide =
        Between(shape.outline.ExtremePixelInRect(-70, shape.outlineBox.SubRect(0_fx, 307_fx, 1024_fx, 1024_fx)),
                shape.outline.ExtremePixel(110));
    if (lowerRightSide && lowerRightSide.HullDeviation(Bend::Right) > Max(1057_fx, 512_fx * pen, 133_fx * width))
        return DontKnow();
    if (shape.upperOutline.ConcavityDepth(-90, Bend::Left) > Max(1_px, 102_fx * height))
        return DontKnow();
    return GoOn;
}

}  // namespace

// Bays seen from the right, the size, then the shape of the one-piece outline after small mends.
CDecision RuleA153(CFirstLevelRun& run) {
    if (const CDecision end = TestPieces(run))
        return end;
    if (const CDecision end = TestRightBays(run))
        return end;
    if (const CDecision end = TestSize(run))
        return end;

    CLetterShape shape{run.WorkCopy()};
    BridgeShortPiece(run, shape.work);
    shape.work = OpenLowHole(run, shape.work);
    if (const CDecision end = TraceShape(run, shape))
        return end;

    if (const CDecision end = TestHoles(shape))
        return end;
    const CShapeMeasures measures = Measure(run, shape);
    CSingleContourPart rightDescent;
    if (const CDecision end = TestHookAndUpperOutline(run, shape, measures, rightDescent))
        return end;
    if (const CDecision end = TestLeftSide(run, shape, measures))
        return end;
    if (const CDecision end = TestHookEnd(run, shape, measures, rightDescent))
        return end;
    if (const CDecision end = TestStem(run, shape, measures))
        return end;
    if (const CDecision end = TestFinish(run, shape, measures))
        return end;
    return Approved();
}

}  // namespace Draveth::Rules
