/*
 * Measures a letter's outline and its one high hole and gives a three-way verdict. Four extreme
 * pixels split the outline into stretches, which are tested together with the hole and the
 * corners. Only two early tests reject; a failure in the others goes on, and approval needs all of
 * them to pass. The caller supplies both lower directions and the test of the sides.
 */
#include "rules/a/first_level/0359-0422/HighHoleOutline.h"

namespace Draveth::Rules {

CHoleOutlineVerdict MeasureHighHoleOutline(const CFirstLevelRun& run, const CHoleOutlineShape& shape) {
    const CImageRect box = run.ImageRect();
    const CConnectedContour outline = run.OuterContours().LargestContour();
    const CContourPixel upperLeft = run.Extreme(-160);
    const CContourPixel lowerLeft = run.Extreme(shape.lowerLeft);
    const CContourPixel lowerRight = run.Extreme(shape.lowerRight);
    const CContourPixel top = run.Extreme(-70);
    // The four stretches run once round the outline: down the right, along the bottom, up the left
    // and over the top.
    const CHoleOutlineSides sides{.right = Between(top, lowerRight), .left = Between(lowerLeft, upperLeft)};
    const auto bottom = Between(lowerRight, lowerLeft);
    const auto upperSide = Between(upperLeft, top);
    const int sideCount = (sides.right ? 1 : 0) + (sides.left ? 1 : 0) + (bottom ? 1 : 0) + (upperSide ? 1 : 0);
    if (sideCount == 0)
        return CHoleOutlineVerdict::Reject;
    // All four must exist from here on, since the bay is measured on the right side and `sidesFit`
    // is handed both.
    if (sideCount < 4)
        return CHoleOutlineVerdict::GoOn;
    const CFixedNumber rightBay = sides.right.ConcavityDepth(180, Bend::Left) / run.Width();
    // The bay has two limits, and the second comes further down. At a width of 40, a bay of 22
    // rejects here, one of 10 goes on later, and one of 5 can still be approved.
    if (rightBay > 512_fx)
        return CHoleOutlineVerdict::Reject;
    if (run.CountContours(1024_fx) > 1)
        return CHoleOutlineVerdict::GoOn;
    if (outline.HoleCount(2048_fx) != 1)
        return CHoleOutlineVerdict::GoOn;
    const CConnectedContour hole = outline.LargestChildContourInRect(box);
    if (!hole)
        return CHoleOutlineVerdict::GoOn;
    // The image must reach far enough below the base row: with a raster height of 50, 7 rows pass
    // and 5 do not.
    if (Pixels(box.bottom - run.BaseRow()) / run.RasterHeight() < 122_fx)
        return CHoleOutlineVerdict::GoOn;
    if (FromTop(box, hole.ExtremePixel(-90)) / run.Height() > 276_fx)
        return CHoleOutlineVerdict::GoOn;
    const CFixedNumber holeBottom = FromTop(box, hole.ExtremePixel(90)) / run.Height();
    // With the test above, a hole in an image 40 rows high must start within about 10 rows of the
    // top and end between about rows 16 and 30.
    if (holeBottom < 409_fx || holeBottom > 768_fx)
        return CHoleOutlineVerdict::GoOn;
    if (!shape.sidesFit(run, sides))
        return CHoleOutlineVerdict::GoOn;
    if (rightBay > 143_fx)
        return CHoleOutlineVerdict::GoOn;
    const CContourPixel nearTopRight = run.OuterContours().NearestPixel(box.TopRight());
    if (Distance(nearTopRight, box.TopRight()) / run.Width() >= 174_fx)
        return CHoleOutlineVerdict::GoOn;
    if (FromRight(box, lowerRight) / run.Width() > 307_fx)
        return CHoleOutlineVerdict::GoOn;
    if (FromBottom(box, lowerRight) / run.Height() > 409_fx)
        return CHoleOutlineVerdict::GoOn;
    if (FromLeft(box, hole.ExtremePixel(180)) / run.Width() > 460_fx)
        return CHoleOutlineVerdict::GoOn;
    return CHoleOutlineVerdict::Approve;
}

}  // namespace Draveth::Rules
