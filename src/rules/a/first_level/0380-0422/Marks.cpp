/*
 * Two independent helpers, one that erases a thin joint in the upper part of a one-piece image and
 * one that scores which way a mark slants.
 */
#include "Marks.h"

namespace Draveth::Rules {

// Returns true only when ink was erased, and the erase changes the caller's image. The pen must
// exceed 3.5 pixels and the joint be under 1.5, so a thin letter's own stroke is not cut.
bool CutJointNearTop(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    if (work.CountContours(1_px) != 1)
        return false;
    const CContourPixel leftAtJoint = work.Hit(box.LeftSide().PointAt(307_fx), 0);
    const CContourPixel rightAtJoint = work.Hit(box.RightSide().PointAt(307_fx), 180);
    const CContourPixel leftNearTop = work.Hit(box.LeftSide().PointAt(102_fx), 0);
    const CContourPixel rightNearTop = work.Hit(box.RightSide().PointAt(102_fx), 180);
    const CSingleContourPart leftOfJoint = Between(leftAtJoint, leftNearTop);
    const CSingleContourPart rightOfJoint = Between(rightNearTop, rightAtJoint);
    if (!leftOfJoint || !rightOfJoint || !(pen > 3584_fx))
        return false;
    const CContourPixel jointLeft = leftOfJoint.ConcavityPixel(0, Bend::Left);
    if (!jointLeft)
        return false;
    const CContourPixel jointRight = rightOfJoint.NearestPixel(jointLeft.Point());
    const CImageSegment joint = Segment(jointLeft, jointRight);
    if (!(joint.LengthFixed() < 1536_fx) || !(Pixels(joint.BoundingRect().top - (box.top + 1)) > 2_px))
        return false;
    work.Image()->EraseRect(joint.BoundingRect());
    return true;
}

// Positive when the mark rises to the right, negative when it falls. A thin diagonal as tall as
// wide scores about twice its width, a filled rectangle 0.
CFixedNumber MarkLean(const CConnectedContour& mark) {
    const CImageRect markBox = mark.BoundingRect();
    const CFixedNumber leanRight =
        FromLeft(markBox, mark.ExtremePixel(-117)) + FromRight(markBox, mark.ExtremePixel(63));
    const CFixedNumber leanLeft =
        FromLeft(markBox, mark.ExtremePixel(117)) + FromRight(markBox, mark.ExtremePixel(-63));
    return leanRight - leanLeft;
}

}  // namespace Draveth::Rules
