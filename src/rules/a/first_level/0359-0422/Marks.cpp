/*
 * Handles letters made of a body and a mark above it: parts the two where they touch, measures the
 * mark's slant and tests both shapes. The cut changes the copy it is given, so contours taken from
 * that copy beforehand no longer describe it. The two tests stop with "don't know" at the first
 * failed condition. Passing one means only that the rule may go on, not that the letter is
 * approved.
 */
#include "Marks.h"

namespace Draveth::Rules {

bool CutJointNearTop(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    // An empty copy and one already in several pieces are both left alone.
    if (work.CountContours(1_px) != 1)
        return false;
    const CContourPixel leftAtJoint = work.Hit(box.LeftSide().PointAt(307_fx), 0);
    const CContourPixel rightAtJoint = work.Hit(box.RightSide().PointAt(307_fx), 180);
    const CContourPixel leftNearTop = work.Hit(box.LeftSide().PointAt(102_fx), 0);
    const CContourPixel rightNearTop = work.Hit(box.RightSide().PointAt(102_fx), 180);
    const CSingleContourPart leftOfJoint = Between(leftAtJoint, leftNearTop);
    // The left stretch runs up from 0.3 to 0.1 of the height and the right one back down, so both
    // follow the outline in the same sense. In 40 rows they span about rows 4 to 12.
    const CSingleContourPart rightOfJoint = Between(rightNearTop, rightAtJoint);
    if (!leftOfJoint || !rightOfJoint || !(pen > 3584_fx))
        return false;
    const CContourPixel jointLeft = leftOfJoint.ConcavityPixel(0, Bend::Left);
    if (!jointLeft)
        return false;
    // The cut goes from the deepest point of the left bay to the nearest pixel opposite, which is
    // the shortest way across the neck from there.
    const CContourPixel jointRight = rightOfJoint.NearestPixel(jointLeft.Point());
    const CImageSegment joint = Segment(jointLeft, jointRight);
    // The joint must also start well below the top edge: with `box.top` at 10, row 14 passes (14 -
    // 11 = 3) and row 13 does not.
    if (!(joint.LengthFixed() < 1536_fx) || !(Pixels(joint.BoundingRect().top - (box.top + 1)) > 2_px))
        return false;
    // This is the only change to the copy, and each failure returns before it, so false means the
    // copy is untouched.
    work.Image()->EraseRect(joint.BoundingRect());
    return true;
}

CFixedNumber MarkLean(const CConnectedContour& mark) {
    const CImageRect markBox = mark.BoundingRect();
    // Each sum is the empty space at two opposite corners. A stroke rising to the right leaves
    // gaps at its upper left and lower right: gaps of 4 and 3 there against 0 and 1 at the other
    // corners give 7 - 1 = 6. A positive result therefore means that the top leans right.
    const CFixedNumber leanRight =
        FromLeft(markBox, mark.ExtremePixel(-117)) + FromRight(markBox, mark.ExtremePixel(63));
    const CFixedNumber leanLeft =
        FromLeft(markBox, mark.ExtremePixel(117)) + FromRight(markBox, mark.ExtremePixel(-63));
    return leanRight - leanLeft;
}

CDecision TestMarkAboveBody(const CFirstLevelRun& run, const CConnectedContour& body, const CConnectedContour& mark) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect bodyBox = body.BoundingRect();
    const CImageRect markBox = mark.BoundingRect();
    const CFixedNumber bodyRows = Pixels(body.ContourHeight());
    const CFixedNumber markRows = Pixels(mark.ContourHeight());
    const CFixedNumber markColumns = Pixels(mark.ContourWidth());

    if (markRows >= 440_fx * Height(bodyBox))
        return DontKnow();
    // With a pen of 4, this and the next test allow widths from 3 to 9 pixels.
    if (markColumns <= 512_fx * pen)
        return DontKnow();
    if (markColumns >= 2560_fx * pen)
        return DontKnow();
    if (markColumns <= 112_fx * run.Width())
        return DontKnow();
    // This limits the gap only from above. Boxes that overlap in height give a negative gap, which
    // passes here and is turned down further below.
    if (Pixels(bodyBox.top - markBox.bottom) >= 583_fx * bodyRows)
        return DontKnow();
    if (Height(bodyBox) <= 563_fx * run.LetterHeight())
        return DontKnow();
    if (mark.ContourDiameter().LengthFixed() <= 1_px)
        return DontKnow();

    // The allowance grows with the mark's shorter side but never falls below one pixel, so the
    // steps of a tiny outline do not fail it. A mark of 4 by 6 gets 1 pixel and one of 10 by 12
    // about 2.1.
    if (mark.HullDeviation(NoThreshold) > Max(215_fx * Min(markColumns, markRows), 1_px))
        return DontKnow();
    if (Pixels(markBox.bottom - bodyBox.top) > 0_fx)
        return DontKnow();
    if (markRows < 512_fx * pen)
        return DontKnow();
    if (bodyRows < 3 * pen)
        return DontKnow();
    return GoOn;
}

CDecision TestBodyOutline(const CFirstLevelRun& run, const CImageView& work, const CConnectedContour& body) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect bodyBox = body.BoundingRect();

    // A body without holes passes. In 40 rows a hole 3 rows high is accepted and one of 5 is not.
    const CMultipleContourParts holes = body.HolesAsSet();
    if (holes && Pixels(holes.LargestContour().BoundingRect().Height()) > 102_fx * run.Height())
        return DontKnow();
    // Both extremes are taken from the whole copy, mark included, so two separate pieces sharing
    // the top fail.
    if (!work.Extreme(-110).SameContour(work.Extreme(-70)))
        return DontKnow();

    // Each lower corner is sought only in its own outer strip of the body's box, so a bulge in the
    // middle cannot be taken for one.
    const CContourPixel lowerLeft = body.ExtremePixelInRect(115, bodyBox.SubRect(0_fx, 0_fx, 440_fx, 1024_fx));
    const CContourPixel lowerRight = body.ExtremePixelInRect(65, bodyBox.SubRect(665_fx, 0_fx, 1024_fx, 1024_fx));
    const CSingleContourPart bottom = Between(lowerRight, lowerLeft);
    // A stretch that cannot be formed skips its test, here and below, instead of failing it.
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > 112_fx * Height(bodyBox))
        return DontKnow();
    const CContourPixel upperLeft = body.ExtremePixel(-115);
    const CContourPixel upperRight = body.ExtremePixel(-65);
    const CSingleContourPart top = Between(upperLeft, upperRight);
    if (top && top.ConcavityDepth(90, Bend::Left) > 112_fx * Height(bodyBox))
        return DontKnow();
    const CSingleContourPart leftSide = Between(lowerLeft, upperLeft);
    const CSingleContourPart rightSide = Between(upperRight, lowerRight);
    if (leftSide && rightSide) {
        const CFixedNumber leftBay = leftSide.ConcavityDepth(0, Bend::Left);
        const CFixedNumber rightBay = rightSide.ConcavityDepth(180, Bend::Left);
        // Only a right bay deeper than the left one counts, by more than about 0.29 of the width
        // (512 - 215 = 297). At a width of 40, bays of 2 on the left and 14 on the right fail,
        // while 2 and 12 pass.
        if (rightBay > 1_px && (leftBay - rightBay) / run.Width() + 512_fx < 215_fx)
            return DontKnow();
        if (rightSide.ConcavityCount(180, Max(512_fx * pen, run.LineScale()), Bend::Left) > 1)
            return DontKnow();
    }
    return GoOn;
}

}  // namespace Draveth::Rules
