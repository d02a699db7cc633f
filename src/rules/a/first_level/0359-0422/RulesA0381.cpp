// A tall stroke reaching below the line with a small mark centred above it: the mark is small and round, the stroke
// has no hole, its foot may curl to the left, and its top is plain. A mark that nearly touches the stroke is joined
// to it, and a thin joint near the top of a single piece is cut, before the two pieces are found. The tests of the
// mark's size end the rule without a decision, which leaves the same state as "don't know".

#include "Marks.h"

namespace Draveth::Rules {

// Runs a chain of tests in which a failed one returns at once, and approves only what comes
// through them all. Whole-image proportions come first. The pixels are then changed, by joining a
// near left piece and cutting a thin joint, and only after that are the lowest and highest pieces
// taken as stroke and mark. Place, foot, mark shape and the stroke's upper part are then judged on
// those two pieces, with lengths measured against pen width, letter height or image size.
CDecision RuleA381(CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const int baseRow = run.BaseRow();
    const CFixedNumber letterHeight = run.LetterHeight();
    const CFixedNumber depthThreshold = run.LineScale();
    const CImageRect box = run.ImageRect();
    const CFixedNumber footBelowBase = Pixels(box.bottom - baseRow);
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();

    // Fractions are in 1024ths, so 768_fx is three quarters: an image 60 rows high may be at most
    // 45 columns wide.
    if (width > 768_fx * height)
        return DontKnow();
    // Rows grow downwards, so a positive value lies below the base line. The foot may end from one
    // pixel above it to one letter height below it.
    if (footBelowBase > letterHeight)
        return DontKnow();
    if (footBelowBase < -(1_px))
        return DontKnow();
    if (letterHeight > 890_fx * height)
        return DontKnow();
    if (letterHeight < 337_fx * height)
        return DontKnow();

    const CImageView work = run.WorkCopy();
    const CConnectedContour lowerLeftPiece = ContourOf(work.Extreme(137));
    const CConnectedContour lowerRightPiece = ContourOf(work.Extreme(30));
    // A short piece at the lower left may be the stroke's broken-off foot. In an image 60 rows
    // high it must have fewer than 18 rows, and if it has 12, the right piece needs at least 21.
    if (!lowerLeftPiece.SameContour(lowerRightPiece) && height > 1740_fx * width &&
        Pixels(lowerLeftPiece.ContourHeight()) < 307_fx * height &&
        Pixels(lowerRightPiece.ContourHeight()) > 1740_fx * Pixels(lowerLeftPiece.ContourHeight())) {
        const CPlace tipOfLeft = lowerLeftPiece.ExtremePixel(30);
        const CPlace nearestOnRight = lowerRightPiece.NearestPixel(tipOfLeft);
        const CImageSegment bridge = Segment(tipOfLeft, nearestOnRight);
        // The gap must be under 1.3 pen widths and lead rightwards, between steeply up and
        // moderately down. The line goes into the image behind the view, so the pieces have to be
        // looked up afresh afterwards.
        if (bridge.LengthFixed() < 1331_fx * pen && AngleInSector(bridge.Direction(), -70, 50))
            work.Image()->DrawSegment(bridge, 307_fx * pen);
    }

    // Must come before the lookup below: while a joint holds mark and stroke together, both
    // extremes lie on one contour and the rule gives up.
    CutJointNearTop(run, work);

    const CConnectedContour stroke = ContourOf(work.Extreme(90));
    const CConnectedContour mark = ContourOf(work.Extreme(-90));
    const CImageRect strokeBox = stroke.BoundingRect();
    const CImageRect markBox = mark.BoundingRect();
    const CFixedNumber strokeRows = Pixels(stroke.ContourHeight());
    const CFixedNumber markColumns = Pixels(mark.ContourWidth());
    if (stroke.SameContour(mark))
        return DontKnow();
    if (work.CountContours(174_fx * width) > 2)
        return DontKnow();
    const CPlace markCentre = work.InkCentre(markBox);
    const CPlace strokeCentre = work.InkCentre(strokeBox);
    // Positive when the mark sits left of the stroke's ink centre. More room is given to the
    // right, because a foot curling left pulls that centre left. With a pen of 4 and a width of
    // 20, the mark may be about 2.3 pixels off to the left but 6 to the right.
    const CFixedNumber markToLeft = DeltaX(strokeCentre, markCentre);
    if (markToLeft > Max(583_fx * pen, 1_px))
        return DontKnow();
    if (markToLeft < -Max(1_px, Max(307_fx * width, pen)))
        return DontKnow();
    if (strokeRows < 890_fx * letterHeight)
        return DontKnow();
    if (Pixels(strokeBox.top - markBox.bottom) > 512_fx * strokeRows)
        return DontKnow();
    if (Pixels(baseRow - strokeBox.top) < 307_fx * height)
        return DontKnow();

    if (const CDecision end = TestMarkAboveBody(run, stroke, mark))
        return end;
    if (pen > 215_fx * height)
        return DontKnow();

    // Upward extremes inside the lower seven tenths fall near that region's top edge, one towards
    // each side, so the stretch between them runs round the foot.
    const CImageRect lowerStroke = strokeBox.SubRect(0_fx, 307_fx, 1024_fx, 1024_fx);
    const CContourPixel footLeft = stroke.ExtremePixelInRect(-100, lowerStroke);
    const CContourPixel footRight = stroke.ExtremePixelInRect(-77, lowerStroke);
    const CSingleContourPart underFoot = Between(footRight, footLeft);
    if (underFoot) {
        const CPlace footEnd = underFoot.ExtremePixel(167);
        // With the image's bottom at 50 and a pen of 3, a foot end on row 43 gives 6 and passes;
        // row 42 gives 7 and fails.
        if (Pixels(box.bottom - 1 - footEnd.Y()) > pen + pen)
            return DontKnow();
        // Swapping the two ends selects the other part of the same closed outline.
        const CSingleContourPart restOfStroke = Between(underFoot.LastPixel(), underFoot.FirstPixel());
        // Never false: the foot's underside's own ends taken the other way round, which differ as they do for it.
        if (restOfStroke) {
            if (restOfStroke.ConcavityDepth(90, Bend::Left) > 102_fx * strokeRows)
                return DontKnow();
            if (restOfStroke.BoundingRect().Width() > 3 * underFoot.BoundingRect().Width())
                return DontKnow();
            // The floor of one pixel keeps the limit from dropping to zero when the foot has no
            // tip to the left.
            const CFixedNumber tipLimit = 2150_fx * Max(1_px, underFoot.ConcavityDepth(180, Bend::Right));
            if (restOfStroke.ConcavityDepth(180, Bend::Right) > tipLimit &&
                restOfStroke.ConcavityDepth(0, Bend::Right) > pen)
                return DontKnow();
        }
    }
    const CSingleContourPart footToLeftSide = Between(footRight, stroke.ExtremePixel(110));
    if (footToLeftSide) {
        const CFixedNumber footTip = footToLeftSide.ConcavityDepth(0, Bend::Right);
        // A tip beyond the threshold is tolerated only if it is at most 2 pixels deep and its
        // opening spans at least three tenths of the stroke's rows.
        if (footTip > depthThreshold) {
            if (Pixels(footToLeftSide.ConcavityOpening(0, Bend::Right)) < 307_fx * strokeRows)
                return DontKnow();
            if (footTip > 2_px)
                return DontKnow();
        }
    }
    const CSingleContourPart rightToFoot = Between(stroke.ExtremePixel(30), footLeft);
    // One sign of a descending stroke is enough: a leftward tip of 2 pixels or more, or a foot at
    // least 3 pixels below the base line.
    if (rightToFoot && rightToFoot.ConcavityDepth(180, Bend::Right) < 2_px && footBelowBase < 3_px)
        return DontKnow();

    // Turning the axis upwards leaves its direction between -180 and 0, which is why the slant
    // sectors below are all negative.
    const CImageSegment markAxis = mark.ContourDiameter().OrientAlong(-90);
    if (Width(markBox) > 1607_fx * Height(markBox) && Width(markBox) > 1740_fx * pen &&
        mark.HullDeviation(NoThreshold) > 0_fx)
        return DontKnow();
    const CFixedNumber markPen = work.PenWidthInRect(markBox);
    if (Pixels(Segment(markBox.TopLeft(), markBox.BottomRight()).Length()) > 3_px &&
        markAxis.LengthFixed() > 1536_fx * pen) {
        const int slant = markAxis.Direction();
        // Nearly upright or nearly level marks pass at any length. One slanting at -45 with a mark
        // pen of 4 fails once its diameter exceeds 10 pixels.
        if (!AngleInSector(slant, -110, -70) && !AngleInSector(slant, -21, 0) && !AngleInSector(slant, -180, -159) &&
            mark.ContourDiameter().LengthFixed() > 2560_fx * markPen)
            return DontKnow();
    }
    if (Abs(MarkLean(mark)) > Max(1_px, 665_fx * markColumns))
        return DontKnow();

    if (const CDecision end = TestBodyOutline(run, work, stroke))
        return end;

    const CImageRect upperStroke = strokeBox.SubRect(0_fx, 0_fx, 1024_fx, 604_fx);
    const CContourPixel leftBelowTop = stroke.ExtremePixelInRect(100, upperStroke);
    const CContourPixel rightBelowTop = stroke.ExtremePixelInRect(77, upperStroke);
    const CContourPixel topLeftCorner = stroke.ExtremePixelInRect(-150, strokeBox.SubRect(0_fx, 0_fx, 1024_fx, 307_fx));
    const CSingleContourPart upperLeftStroke = Between(leftBelowTop, topLeftCorner);
    if (upperLeftStroke) {
        const CSingleContourPart strokeStart = Between(leftBelowTop, upperLeftStroke.ExtremePixel(-43));
        if (strokeStart && Width(strokeStart.BoundingRect()) > 1_px &&
            AngleInSector(strokeStart.FittedLine().Direction(), -77, 0))
            return DontKnow();
    }
    const CSingleContourPart band = Between(rightBelowTop, leftBelowTop);
    const CSingleContourPart aboveBand = Between(leftBelowTop, rightBelowTop);
    // Never false, `aboveBand`: it runs between the band's two ends the other way round, so it is found with the band.
    if (band && aboveBand && Height(band.BoundingRect()) < 440_fx * height) {
        const CFixedNumber tipRight = band.ConcavityDepth(0, Bend::Right);
        const CFixedNumber tipLeft = band.ConcavityDepth(180, Bend::Right);
        const CFixedNumber bayBelow = band.ConcavityDepth(90, Bend::Left);
        const CFixedNumber nearEnd = Max(3_px, 512_fx * pen);
        const CFixedNumber tallAboveLine = letterHeight + pen;
        // Without tips on either side, the band looks like a plain upright end. With a letter
        // height of 30 and a pen of 4, a stroke of up to 34 rows then gives up; a taller one
        // passes only if its last row is at least 3 below the base line.
        if (tipRight <= 1_px && tipLeft <= Max(2_px, 716_fx * pen)) {
            const CPlace lowRight = band.ExtremePixel(21);
            if (Pixels(box.bottom - 1 - lowRight.Y()) < nearEnd) {
                const CPlace rightEnd = band.ExtremePixel(65);
                if (Pixels(band.BoundingRect().right - rightEnd.X()) < nearEnd) {
                    if (strokeRows > tallAboveLine && Pixels(box.bottom - 1 - baseRow) < nearEnd)
                        return DontKnow();
                    if (strokeRows <= tallAboveLine)
                        return DontKnow();
                }
            }
        }
        if (tipRight > Max(307_fx * pen, 1_px) && bayBelow <= 1_px)
            return DontKnow();
        const CImagePoint bandCorner = band.BoundingRect().PointAtFraction(1024_fx, 1024_fx);
        // An outline this close to the box's lower right corner means a square end, which only a
        // stroke taller than letter height plus pen may have.
        if (band.DistanceToPoint(bandCorner) < 1_px && strokeRows <= tallAboveLine)
            return DontKnow();
    }

    const CSingleContourPart leftFlank = Between(leftBelowTop, stroke.ExtremePixel(-130));
    const CSingleContourPart rightFlank = Between(stroke.ExtremePixel(-50), rightBelowTop);
    // Never false, `aboveBand`: it runs between the band's two ends the other way round, so it is found with the band.
    if (band && aboveBand && leftFlank && rightFlank &&
        aboveBand.BoundingRect().Width() <= band.BoundingRect().Width() &&
        band.BoundingRect().Width() > aboveBand.BoundingRect().Width() &&
        aboveBand.ConcavityDepth(180, Bend::Right) <= 1_px) {
        const CImageLine leftLine = leftFlank.FittedLine();
        const CImageLine rightLine = rightFlank.FittedLine().OrientAlong(-90);
        const int turn = AngleDifference(rightLine.Direction(), leftLine.Direction());
        // Maps the angle between the flanks to a fraction, with parallel sides at one half. A turn
        // of 6 degrees gives about 580 and passes, while 7 gives about 591 and exceeds the limit.
        const CFixedNumber lean = Pixels(turn) / 1_px / Pixels(90) + 512_fx;
        const CFixedNumber footCurl = rightToFoot.HullDeviation(Bend::Right, NoThreshold) / pen;
        // Flanks that are not parallel count against the stroke only when its foot bends by less
        // than about half a pen width.
        if (lean > 583_fx && footCurl < 522_fx)
            return DontKnow();
    }
    return Approved();
}

}  // namespace Draveth::Rules
