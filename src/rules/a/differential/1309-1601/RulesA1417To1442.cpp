#include "rules/shared/HalvesNotches.h"
#include "rules/shared/UpperLeftAndNotches.h"

namespace Draveth::Rules {

namespace {

/// The pair score, the raster weight difference, then the raster and omnifont distances.
constexpr CPairBlock ScoreRasterThenTwoDistances = {OmnifontPairScore, RasterWeight, RasterDistance, OmnifontDistance};
/// The pair score, the omnifont weight difference, then the raster and omnifont distances.
constexpr CPairBlock ScoreOmnifontThenTwoDistances = {OmnifontPairScore, OmnifontWeight, RasterDistance,
                                                      OmnifontDistance};

/// The holes larger than a pixel in the contour through a pixel, which must be defined.
int HolesOf(const CContourPixel& pixel) {
    return ContourOf(pixel).HoleCount(1_px);
}

/// The largest hole inside a region of the contour through a pixel, which must be defined.
CConnectedContour HoleIn(const CContourPixel& pixel, CImageRect region) {
    return ContourOf(pixel).LargestChildContourInRect(region);
}

/// The tip of the left outline from the lower half's leftmost point up to the left half's top, in heights less a
/// pixel.
void PushLeftTip(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto lowLeft = run.Extreme(run.BottomHalf(), 170);
    const auto leftOutline = Between(lowLeft, leftTop);
    if (leftOutline)
        run.PushRatio(leftOutline.ConcavityDepth(180, Bend::Right), run.Height() - 1_px);
    else
        run.PushUndefined();
}

}  // namespace

void PushUpperLeftOffsets(CDiffRun& run) {
    const CPlace leftTop = run.Extreme(run.LeftHalf(), -100);
    const CPlace topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(topLeft, leftTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftTop, topLeft), run.Height() - 1_px);
}

// The tip of the left outline, the contours, the strokes that a ray across the middle crosses, and how far the lower
// left extreme lies inside the left.
void RuleA1417(CDiffRun& run) {
    PushLeftTip(run);
    run.PushCount(run.CountContours(409_fx * run.Height()));
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The holes of the contour through the lower right extreme, and the bays of the right outline from the upper right
// to the lower right, facing left where it has none from below and from below where the other is deep.
void RuleA1418(CDiffRun& run) {
    const auto lowerRight = run.Extreme(45);
    run.PushCount(HolesOf(lowerRight));
    const auto upperRight = run.Extreme(-45);
    const auto rightOutline = Between(upperRight, lowerRight);
    if (rightOutline && rightOutline.ConcavityDepth(-90, Bend::Left) == 0_fx)
        run.PushRatio(rightOutline.ConcavityDepth(180, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (rightOutline && rightOutline.ConcavityDepth(180, Bend::Left) > 3_px)
        run.PushRatio(rightOutline.ConcavityDepth(-90, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The contours taller than two fifths of the height, and the holes of the contour through the upper right extreme.
void RuleA1419(CDiffRun& run) {
    run.PushCount(run.CountContours(409_fx * run.Height()));
    run.PushCount(HolesOf(run.Extreme(-45)));
    run.PushPair(WeightsThenDistances);
}

// How far the lower half's left extreme lies right of the top half's, and the depth of the top half's notch from above
// against that of the bottom half's from below.
void RuleA1420(CDiffRun& run) {
    PushLeftShiftAndHalvesNotches(run, OwnRasterThenDistances);
}

// How far the lower and upper left extremes lie inside the left, in widths.
void RuleA1421(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

// The rise of the bottom between the halves, the height of the lower left of a low outline, and whether the contour
// through the bottom right holds a hole taller than the pen in its lower part.
void RuleA1422(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto rightBottom = run.Extreme(run.Columns(512_fx, 1024_fx), 70);
    const auto leftBottom = run.Extreme(run.Columns(0_fx, 512_fx), 110);
    const auto bottom = Between(rightBottom, leftBottom);
    if (bottom && BoxHeight(bottom) < 768_fx * run.Height())
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const CImageRect lowerPart = run.Rows(358_fx, 1024_fx);
    const auto lowerTopRight = run.Extreme(lowerPart, -70);
    const auto lowOutline = Between(lowerTopRight, run.Extreme(65));
    if (lowOutline && BoxHeight(lowOutline) < 716_fx * run.Height() && BoxWidth(lowOutline) > 215_fx * run.Width())
        run.PushRatio(run.FromInkBottom(lowOutline.ExtremePixel(165)), run.Height());
    else
        run.PushUndefined();

    const auto hole = HoleIn(rightBottom, lowerPart);
    run.PushFlag(hole && ContourHeight(hole) > Max(run.PenWidth(), 2_px));
}

// The bay of the right outline in widths, and the strokes that a ray across the lower part crosses.
void RuleA1424(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto rightOutline = Between(run.Extreme(-70), run.Extreme(70));
    if (rightOutline)
        run.PushRatio(rightOutline.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushCount(run.RayCrossings(run.RayFromLeft(747_fx)));
}

// The offsets at the upper left, whether the contour through the right half's bottom holds a hole in the right half,
// and the offsets between the bottoms of the right half and the lower half.
void RuleA1425(CDiffRun& run) {
    PushUpperLeftOffsets(run);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowRight = run.Extreme(run.BottomHalf(), 10);
    run.PushFlag(HoleIn(rightBottom, run.RightHalf()).HasContour());
    run.PushRatio(DeltaY(rightBottom, lowRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowRight, rightBottom), run.Height() - 1_px);
    run.PushPair(WeightsThenDistances);
}

// The offsets at the upper left, the opening and the number of the bays of the right outline deeper than the pen, and
// the contours.
void RuleA1426(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    PushUpperLeftOffsets(run);
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto rightOutline = Between(upperRight, lowerRight);
    const CFixedNumber least = Max(2_px, pen);
    if (rightOutline && rightOutline.ConcavityDepth(180, Bend::Left) > least) {
        run.PushRatio(Pixels(rightOutline.ConcavityOpening(180, Bend::Left)), run.Height() - 1_px);
        run.PushCount(rightOutline.ConcavityCount(180, least, Bend::Left));
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// How deep the stretch from the upper left down to the top of the right part rises, in heights.
void RuleA1427(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto rightTop = run.Extreme(run.Columns(563_fx, 1024_fx), -110);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 358_fx), 100);
    const auto top = Between(upperLeft, rightTop);
    if (top)
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.Height());
    else
        run.PushUndefined();
}

// How far the upper left extreme lies inside the left, in widths.
void RuleA1428(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

// How far the leftmost point of the right outline lies below the ink's top, and whether the top dips and the bottom
// rises deeply. Both deep in a single piece is the first reading.
void RuleA1429(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto rightOutline = Between(run.Extreme(-30), run.Extreme(30));
    if (rightOutline)
        run.PushRatio(run.FromInkTop(rightOutline.ExtremePixel(180)), run.Height());
    else
        run.PushUndefined();

    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && BoxHeight(top) < 768_fx * run.Height())
        run.PushFlag(top.ConcavityDepth(90, Bend::Left) / run.Height() > 276_fx);
    else
        run.PushUndefined();

    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom && BoxHeight(bottom) < 768_fx * run.Height())
        run.PushFlag(bottom.ConcavityDepth(-90, Bend::Left) / run.Height() < 512_fx);
    else
        run.PushUndefined();

    if (top && bottom && top.ConcavityDepth(90, Bend::Left) > 307_fx * run.Height() &&
        bottom.ConcavityDepth(-90, Bend::Left) > 307_fx * run.Height() && run.CountContours(2_px) == 1)
        return run.FirstWins();
}

// How deep the bottom rises between the lower extremes and the top dips between the upper ones, in heights, and
// whether the contour through the top left holds a hole taller than two pixels in the top half.
void RuleA1430(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto bottom = Between(run.Extreme(50), run.Extreme(130));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto top = Between(run.Extreme(-150), run.Extreme(-30));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto hole = HoleIn(run.Extreme(-110), run.Rows(0_fx, 512_fx));
    run.PushFlag(hole && ContourHeight(hole) > 2_px);
}

// Whether the top of the left part lies more than 0.15 of the height below the ink's top.
void RuleA1431(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto leftTop = run.Extreme(run.Columns(0_fx, 358_fx), -120);
    run.PushFlag(run.FromInkTop(leftTop) > 153_fx * run.Height());
}

// The offsets at the upper left, those between the bottoms of the right half and the lower half, and whether the
// contour through the right half's bottom holds a hole in the lower right.
void RuleA1432(CDiffRun& run) {
    PushUpperLeftOffsets(run);
    const CImageRect rect = run.ImageRect();
    const auto rightBottom = run.Extreme(rect.RightHalf(), 80);
    const auto lowRight = run.Extreme(rect.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, lowRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowRight, rightBottom), run.Height() - 1_px);
    const CImagePoint corner = rect.PointAtFraction(409_fx, 204_fx);
    run.PushFlag(HoleIn(rightBottom, CImageRect::FromPoints(corner, rect.BottomRight())).HasContour());
    run.PushPair(WeightsThenDistances);
}

// How far the lower right extreme lies inside the right, in widths.
void RuleA1433(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

// The tip of the left outline, and the contours longer than a pixel.
void RuleA1434(CDiffRun& run) {
    PushLeftTip(run);
    run.PushCount(run.CountContours(1_px));
    run.PushPair(WeightsThenDistances);
}

// The deepest bay of the right outline in pens, and how many of its bays are deeper than two pixels.
void RuleA1436(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto rightOutline = Between(run.Extreme(-30), run.Extreme(30));
    if (rightOutline) {
        run.PushRatio(rightOutline.ConcavityDepth(180, Bend::Left), run.PenWidth());
        run.PushCount(rightOutline.ConcavityCount(180, 2_px, Bend::Left));
    } else {
        run.PushUndefined(2);
    }
}

// How far the stretch between the tops of the left and right parts dips, and the stretch between their bottoms rises,
// at their tips, in pens.
void RuleA1437(CDiffRun& run) {
    run.PushPair(ScoreRasterThenTwoDistances);
    const auto leftTop = run.Extreme(run.Columns(0_fx, 460_fx), -89);
    const auto rightTop = run.Extreme(run.Columns(512_fx, 1024_fx), -91);
    const auto top = Between(leftTop, rightTop);
    if (top)
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto leftBottom = run.Extreme(run.Columns(0_fx, 512_fx), 89);
    const auto rightBottom = run.Extreme(run.Columns(512_fx, 1024_fx), 91);
    const auto bottom = Between(rightBottom, leftBottom);
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(90, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the right extreme of the top half lies below the top, and how much higher the top of the right part lies
// than that of the left half, in heights.
void RuleA1439(CDiffRun& run) {
    run.PushPair(ScoreOmnifontThenTwoDistances);
    const auto topRight = run.Extreme(run.Rows(0_fx, 512_fx), 35);
    run.PushRatio(FromTop(run.ImageRect(), topRight), run.Height());
    const CPlace leftTop = run.Extreme(run.Columns(0_fx, 512_fx), -90);
    const CPlace rightTop = run.Extreme(run.Columns(665_fx, 1024_fx), -90);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height());
}

// How high the top of the lower right lies above the bottom, in pens, and whether the contour through the lower right
// extreme holds a hole taller than a pixel below the top.
void RuleA1441(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerRightTop = run.Extreme(run.Region(563_fx, 307_fx, 1024_fx, 1024_fx), -77);
    if (lowerRightTop)
        run.PushRatio(FromBottom(run.ImageRect(), lowerRightTop), run.PenWidth());
    else
        run.PushUndefined();
    const auto hole = HoleIn(run.Extreme(50), run.Rows(307_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
}

// The tips of the top of the bottom part, from the left and from the right, where the first reaches beyond half the
// pen, in widths.
void RuleA1442(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect bottomPart = run.Rows(665_fx, 1024_fx);
    const auto left = run.Extreme(bottomPart, -100);
    const auto right = run.Extreme(bottomPart, -70);
    const auto top = Between(right, left);
    if (top && top.ConcavityDepth(0, Bend::Right) > 512_fx * run.PenWidth()) {
        run.PushRatio(top.ConcavityDepth(0, Bend::Right), run.Width());
        run.PushRatio(top.ConcavityDepth(180, Bend::Right), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

constexpr CDiffSlot Rows[] = {
    {1417, RuleA1417, 10},          {1418, RuleA1418, 7},
    {1419, RuleA1419, 9},           {1420, RuleA1420, 8},
    {1421, RuleA1421, 8},           {1422, RuleA1422, 10},
    {1423, OwnRasterThenDistances}, {1424, RuleA1424, 8},
    {1425, RuleA1425, 12},          {1426, RuleA1426, 9},
    {1427, RuleA1427, 7},           {1428, RuleA1428, 8},
    {1429, RuleA1429, 10},          {1430, RuleA1430, 10},
    {1431, RuleA1431, 7},           {1432, RuleA1432, 12},
    {1433, RuleA1433, 7},           {1434, RuleA1434, 9},
    {1435, OwnRasterThenDistances}, {1436, RuleA1436, 9},
    {1437, RuleA1437, 6},           {1438, ScoreOmnifontThenTwoDistances},
    {1439, RuleA1439, 6},           {1440, DistancesThenWeights},
    {1441, RuleA1441, 9},           {1442, RuleA1442, 9},
};

extern constexpr CDiffTable RulesA1417To1442 = Rows;

}  // namespace Draveth::Rules
