/*
 * Counts the holes that matter in a looped figure, closes a lower loop that has broken open, and
 * finds extremes within a band of a part's own box.
 */
#include "rules/a/first_level/0000-0058/Loops.h"

namespace Draveth::Rules {

int CountSizeableHoles(const CConnectedContour& contour, CFixedNumber pen) {
    // The largest limit wins: a contour 40 pixels high with a pen of 6 gives about 4, 3 and 1, so
    // the height decides.
    return contour.HoleCount(Max(102_fx * ContourHeight(contour), 512_fx * pen, 1_px));
}

void CloseBreakAtBottom(const CFirstLevelRun& run, CImageView& work, const CConnectedContour& contour) {
    const CImageLine fromLeft = run.RayFromLeft(665_fx);
    const CImageLine fromRight = run.RayFromRight(665_fx);
    // Each wall is followed round its loose lower end, the left one from inside to outside and the
    // right one from outside to inside.
    const auto leftWall = Between(work.Exit(fromLeft), work.Hit(fromLeft));
    const auto rightWall = Between(work.Hit(fromRight), work.Exit(fromRight));
    if (!leftWall || !rightWall || leftWall.Overlaps(rightWall))
        return;

    const CImageSegment gap = leftWall.DistanceTo(rightWall);
    // Testing the upper end keeps the whole bridge within a pen width of the bottom.
    if (gap.LengthFixed() < 215_fx * ContourWidth(contour) && FromBottom(work.Frame(), gap.UpperEnd()) < run.PenWidth())
        PaintJoin(run, work, gap);
}

CContourPixel ExtremeInRows(const CImageContourPart& part, int direction, CFixedNumber top, CFixedNumber bottom) {
    return part.ExtremePixelInRect(direction, part.BoundingRect().SubRect(0_fx, top, 1024_fx, bottom));
}

CContourPixel ExtremeInColumns(const CImageContourPart& part, int direction, CFixedNumber left, CFixedNumber right) {
    return part.ExtremePixelInRect(direction, part.BoundingRect().SubRect(left, 0_fx, right, 1024_fx));
}

}  // namespace Draveth::Rules
