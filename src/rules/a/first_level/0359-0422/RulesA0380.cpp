// A body standing on the base line with a small, separate mark above it, narrow and centred over the body: the upper
// piece is small, round and upright, the body has no hole, a flat foot, and no bays in its top, bottom or sides. When
// the image is a single piece with a thin joint near its top, the joint is cut first and the image is marked for a
// second look. The tests of the upper piece's size end the rule without a decision, which leaves the same state as
// "don't know".

#include "Marks.h"
#include "classify/structural/rules/RuleContext.h"

namespace Draveth::Rules {

CDecision RuleA380(CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber letterHeight = run.LetterHeight();

    if (width > 768_fx * height)
        return DontKnow();
    const CFixedNumber footOffBase = Pixels(box.bottom - run.BaseRow());
    if (footOffBase > 1536_fx * pen)
        return DontKnow();
    if (footOffBase < -(1536_fx * pen))
        return DontKnow();
    if (letterHeight > height)
        return DontKnow();
    if (letterHeight < 440_fx * height)
        return DontKnow();

    const CImageView work = run.WorkCopy();
    if (CutJointNearTop(run, work))
        run.MarkSelected();
    const CConnectedContour body = ContourOf(work.Extreme(90));
    const CConnectedContour mark = ContourOf(work.Extreme(-90));
    const CImageRect bodyBox = body.BoundingRect();
    const CImageRect markBox = mark.BoundingRect();
    const int bodyRows = body.ContourHeight();
    const int markColumns = mark.ContourWidth();
    const int markRows = mark.ContourHeight();
    const CImageSegment markDiameter = mark.ContourDiameter();

    if (mark.SameContour(body))
        return DontKnow();
    if (work.CountContours(174_fx * width) > 2)
        return DontKnow();
    const CFixedNumber offCentre = Max(788_fx * pen, 1_px);
    const CPlace markCentre = work.InkCentre(markBox);
    const CPlace bodyCentre = work.InkCentre(bodyBox);
    if (Abs(DeltaX(bodyCentre, markCentre)) > offCentre)
        return DontKnow();

    if (const CDecision end = TestMarkAboveBody(run, body, mark))
        return end;

    const CImageRect lowerBody = bodyBox.SubRect(0_fx, 307_fx, 1024_fx, 1024_fx);
    const CContourPixel undersideLeft = body.ExtremePixelInRect(-100, lowerBody);
    const CContourPixel undersideRight = body.ExtremePixelInRect(-77, lowerBody);
    const CSingleContourPart underside = Between(undersideRight, undersideLeft);
    if (underside) {
        const CPlace footLeft = underside.ExtremePixel(167);
        if (Pixels(box.bottom - 1 - footLeft.Y()) > 2 * pen)
            return DontKnow();
        const CSingleContourPart restOfBody = Between(underside.LastPixel(), underside.FirstPixel());
        // Never false: the underside's own ends taken the other way round, which differ as they do for it.
        if (restOfBody && restOfBody.ConcavityDepth(90, Bend::Left) > 112_fx * Pixels(bodyRows))
            return DontKnow();
    }

    const CFixedNumber markWidthLow = DeltaX(mark.ExtremePixel(63), mark.ExtremePixel(117));
    const CFixedNumber markWidthHigh = DeltaX(mark.ExtremePixel(-63), mark.ExtremePixel(-117));
    if (markWidthLow > Max(3_px, 1239_fx * pen)) {
        Check(markWidthLow != 0_fx);
        if (markWidthHigh / markWidthLow < 440_fx)
            return DontKnow();
    }
    if (markWidthHigh > Max(3_px, pen) && Pixels(markRows) > 1689_fx * pen && markWidthLow < 440_fx * markWidthHigh)
        return DontKnow();
    if (Pixels(markRows) > 2_px) {
        const CFixedNumber roundLimit = Max(1126_fx * pen, 1331_fx * Pixels(markRows));
        if (markWidthLow > roundLimit && markWidthHigh > roundLimit)
            return DontKnow();
    }
    const CImageSegment markAxis = markDiameter.OrientAlong(-90);
    if (Width(markBox) > 1607_fx * Height(markBox) && Width(markBox) > 1740_fx * pen &&
        mark.HullDeviation(NoThreshold) > 0_fx)
        return DontKnow();
    const CFixedNumber markPen = work.PenWidthInRect(markBox);
    const int markSlant = markAxis.Direction();
    if (Pixels(Segment(markBox.TopLeft(), markBox.BottomRight()).Length()) > 3_px &&
        markAxis.LengthFixed() > 1536_fx * pen && NormalizeAngle360(markSlant + 110) > 40 &&
        NormalizeAngle360(markSlant + 21) > 21 && markDiameter.LengthFixed() > 2560_fx * markPen)
        return DontKnow();

    const CFixedNumber lean = MarkLean(mark);
    const CFixedNumber markWidth = Pixels(markColumns);
    run.Context().SetNumber(lean / markWidth);
    if (Abs(lean) > Max(1_px, 665_fx * markWidth))
        return DontKnow();

    if (const CDecision end = TestBodyOutline(run, work, body))
        return end;

    const CImageRect upperBody = bodyBox.SubRect(0_fx, 0_fx, 1024_fx, 665_fx);
    const CContourPixel leftBelowTop = body.ExtremePixelInRect(100, upperBody);
    const CContourPixel rightBelowTop = body.ExtremePixelInRect(77, upperBody);
    const CContourPixel topLeftCorner = body.ExtremePixelInRect(-150, bodyBox.SubRect(0_fx, 0_fx, 1024_fx, 307_fx));
    const CContourPixel leftShoulder = body.ExtremePixel(-130);
    const CContourPixel rightShoulder = body.ExtremePixel(-50);
    const CSingleContourPart upperLeftStroke = Between(leftBelowTop, topLeftCorner);
    const CSingleContourPart band = Between(rightBelowTop, leftBelowTop);
    const CSingleContourPart aboveBand = Between(leftBelowTop, rightBelowTop);
    const CSingleContourPart leftFlank = Between(leftBelowTop, leftShoulder);
    const CSingleContourPart rightFlank = Between(rightShoulder, rightBelowTop);

    if (upperLeftStroke) {
        const CSingleContourPart strokeStart = Between(leftBelowTop, upperLeftStroke.ExtremePixel(-43));
        if (strokeStart && Width(strokeStart.BoundingRect()) > 1_px &&
            AngleInSector(strokeStart.FittedLine().Direction(), -77, 0))
            return DontKnow();
    }

    // Never false, `aboveBand`: it runs between the band's two ends the other way round, so it is found with the band.
    if (band && aboveBand && Height(band.BoundingRect()) < 440_fx * Height(box)) {
        const CFixedNumber bandTipRight = band.ConcavityDepth(0, Bend::Right);
        const CFixedNumber bandTipLeft = band.ConcavityDepth(180, Bend::Right);
        if (bandTipRight <= 1_px) {
            if (bandTipLeft > Max(bandTipRight + 1_px, 665_fx * pen)) {
                const CPlace bandFoot = band.ExtremePixel(43);
                if (Pixels(band.BoundingRect().bottom - bandFoot.Y()) >= 1_px)
                    return DontKnow();
            }
            const CPlace lowRight = band.ExtremePixel(43);
            if (Pixels(box.bottom - 1 - lowRight.Y()) - bandTipRight > Max(1_px, 440_fx * pen) && bandTipLeft >= 1_px)
                return DontKnow();
            if (bandTipRight < 1_px) {
                const CPlace bandRight = band.ExtremePixel(75);
                if (Pixels(band.BoundingRect().right - bandRight.X()) > Max(1_px, 215_fx * pen) && bandTipLeft > 1_px)
                    return DontKnow();
            }
        }
        if (bandTipRight > Max(2 * pen, 512_fx * width))
            return DontKnow();
        const CPlace lowLeft = band.ExtremePixel(150);
        const CFixedNumber lowLeftRise = Pixels(box.bottom - 1 - lowLeft.Y());
        if (band.ConcavityDepth(180, Bend::Left) > Max(1_px, 307_fx * pen) && lowLeftRise > 1_px)
            return DontKnow();
        if (bandTipRight > 716_fx * pen && bandTipLeft > 716_fx * pen && lowLeftRise > pen)
            return DontKnow();
        const CFixedNumber upperTipRight = aboveBand.ConcavityDepth(0, Bend::Right);
        if (upperTipRight > Max(Max(512_fx * pen, 2150_fx * bandTipRight), 2150_fx * bandTipLeft))
            return DontKnow();
        const CFixedNumber upperTipLeft = aboveBand.ConcavityDepth(180, Bend::Right);
        if (upperTipRight > Max(1_px, 3 * upperTipLeft) && bandTipRight > 1_px)
            return DontKnow();
    }

    // Never false, `aboveBand`: it runs between the band's two ends the other way round, so it is found with the band.
    if (band && aboveBand && leftFlank && rightFlank &&
        band.BoundingRect().Width() > aboveBand.BoundingRect().Width() &&
        aboveBand.ConcavityDepth(180, Bend::Right) <= 1_px) {
        const CImageLine leftLine = leftFlank.FittedLine();
        const CImageLine rightLine = rightFlank.FittedLine().OrientAlong(-90);
        const int turn = AngleDifference(rightLine.Direction(), leftLine.Direction());
        const CFixedNumber lean = Pixels(turn) / 1_px / Pixels(90) + 512_fx;
        if (lean > 583_fx)
            return DontKnow();
    }
    return Approved();
}

}  // namespace Draveth::Rules
