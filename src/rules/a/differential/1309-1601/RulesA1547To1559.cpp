#include "rules/kit/DiffRun.h"
#include "rules/shared/DiagonalHulls.h"

namespace Draveth::Rules {

namespace {

/// Each reading's weights, then the omnifont distance and the raster distance twice.
constexpr CPairBlock EachWeightThenRasterTwice =
    EachWeight + CPairBlock{OmnifontDistance, RasterDistance, RasterDistance};

/// For a low top between the upper extremes, how it strays from its hull and dips, in pens, and, if asked, how near
/// it comes to the upper right corner for the upper left one; then the length of the upper left contour when it is
/// the only large piece.
void PushLowTop(CDiffRun& run, bool withCorners) {
    const auto upperLeft = run.Extreme(-155);
    const auto upperRight = run.Extreme(-35);
    const auto top = Between(upperLeft, upperRight);
    if (top && BoxHeight(top) < 307_fx * run.Height()) {
        run.PushRatio(top.HullDeviation(Bend::Right), run.PenWidth());
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        if (withCorners)
            run.PushRatio(top.DistanceToPoint(run.PointAt(1024_fx, 0_fx)),
                          top.DistanceToPoint(run.PointAt(0_fx, 0_fx)));
    } else {
        run.PushUndefined(withCorners ? 3 : 2);
    }
    if (run.CountContours(3072_fx) == 1)
        run.PushRatio(Pixels(ContourOf(upperLeft).Length()), run.Height());
    else
        run.PushUndefined();
}

/// The ends of the stretch across the character: the up-left extreme of the right of the top's middle and the low
/// extreme of the rows above the middle of the right side.
struct CDiagonal {
    CContourPixel start;
    CContourPixel end;
};

CDiagonal FindDiagonal(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto start = run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(512_fx), rect.BottomRight()), -130);
    const auto end = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(512_fx)), 80);
    return {start, end};
}

bool IsShallow(CDiffRun& run, const CSingleContourPart& stretch) {
    return stretch && stretch.MaxConcavityDepth(120) < 409_fx * run.Height();
}

/// How the stretch strays from its hull, in widths, and how far it reaches right of its end and above its start, in
/// pens.
void PushDiagonal(CDiffRun& run, const CDiagonal& ends, const CSingleContourPart& stretch) {
    run.PushRatio(stretch.HullDeviation(Bend::Right), run.Width());
    run.PushRatio(DeltaX(stretch.ExtremePixel(0), ends.end), run.PenWidth());
    run.PushRatio(DeltaY(ends.start, stretch.ExtremePixel(-90)), run.PenWidth());
}

}  // namespace

// How a stretch from the top of the left half to the lower half's upper right strays from its hull, and how much
// lower the right half's upper right lies than the left half's top, in pens.
void RuleA1547(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -90);
    const auto lowerUpperRight = run.Extreme(run.BottomHalf(), -30);
    const auto stretch = Between(leftTop, lowerUpperRight);
    if (stretch && stretch.ConcavityDepth(90, Bend::Left) < 2 * run.PenWidth())
        run.PushRatio(stretch.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    const auto rightUpperRight = run.Extreme(run.RightHalf(), -30);
    run.PushRatio(DeltaY(rightUpperRight, leftTop), run.PenWidth());
    run.PushPair(Weights);
}

// How far apart the tops of the halves lie, in widths.
void RuleA1548(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -95);
    const auto leftTop = run.Extreme(run.LeftHalf(), -85);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width());
    run.PushPair(DistancesAroundPairScore);
}

// How the upper left of the outline strays from its hull, in pens.
void RuleA1549(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperLeft = Between(run.Extreme(-177), run.Extreme(-100));
    run.PushNumber(upperLeft ? upperLeft.HullDeviation(Bend::Right) / run.PenWidth() : Unmeasured);
}

// Where the bottom contour's lowest points lie against the sides and how near it comes to the lower left corner, in
// pens, and the bays of the right and left sides, in widths.
void RuleA1551(CDiffRun& run) {
    run.PushPair(EachWeightThenRasterTwice);
    const auto bottom = run.ContourAt(90);
    run.PushRatio(FromLeft(run.ImageRect(), bottom.ExtremePixel(95)), run.PenWidth());
    run.PushRatio(FromRight(run.ImageRect(), bottom.ExtremePixel(85)), run.PenWidth());
    const auto lowerLeft = ContourOf(run.Extreme(130));
    run.PushRatio(lowerLeft.DistanceToPoint(run.PointAt(0_fx, 1024_fx)), run.PenWidth());
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(70));
    run.PushNumber(rightSide ? rightSide.ConcavityDepth(180, Bend::Left) / run.Width() : Unmeasured);
    const auto leftSide = Between(run.Extreme(120), run.Extreme(-150));
    run.PushNumber(leftSide ? leftSide.ConcavityDepth(0, Bend::Left) / run.Width() : Unmeasured);
}

// How the two stretches between the upper right and lower left stray from their hulls, in pens, where a tall hole of
// the bottom contour lies, and how near that contour comes to the left corners.
void RuleA1552(CDiffRun& run) {
    PushHullsBetweenUpperRightAndLowerLeft(run);
    const auto bottom = run.ContourAt(90);
    const auto hole = bottom.LargestChildContourInRect(run.ImageRect());
    if (hole && ContourHeight(hole) > 307_fx * run.Height()) {
        run.PushRatio(hole.DistanceToPoint(bottom.ExtremePixel(45).Point()), run.PenWidth());
        run.PushRatio(hole.DistanceToPoint(bottom.ExtremePixel(-135).Point()), run.PenWidth());
        run.PushRatio(ContourHeight(bottom), ContourHeight(hole));
    } else {
        run.PushUndefined(3);
    }
    run.PushRatio(bottom.DistanceToPoint(run.PointAt(0_fx, 1024_fx)), run.PenWidth());
    run.PushRatio(bottom.DistanceToPoint(run.PointAt(0_fx, 0_fx)), run.PenWidth());
    run.PushPair(DistancesAroundPairScore);
}

// Whether the contour at the top has a hole.
void RuleA1553(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(run.ContourAt(-90).HasHoles());
}

// A low top and the upper left contour, after the distances and weights.
void RuleA1554(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    PushLowTop(run, true);
}

// A low top without its corners, and the upper left contour, after the weights.
void RuleA1555(CDiffRun& run) {
    run.PushPair(Weights);
    PushLowTop(run, false);
}

// How the right half's bottom lies against the lower half's right end, in pens, and how the stretch across the
// character bends. A stretch that keeps to its hull, under a top whose right end is not the right half's top, is the
// first reading, but in bold fonts.
void RuleA1557(CDiffRun& run) {
    const CDiagonal ends = FindDiagonal(run);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, lowRight), run.PenWidth());
    run.PushRatio(DeltaX(lowRight, rightBottom), run.PenWidth());
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto stretch = Between(ends.start, ends.end);
    if (IsShallow(run, stretch)) {
        if (stretch.HullDeviation(Bend::Right) == 0_fx && CPlace(topRight) != CPlace(rightTop) && !run.IsBold())
            return run.FirstWins();
        PushDiagonal(run, ends, stretch);
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(run.IsBold() ? Weights : WeightDifferences);
}

// How the left half's top lies against the top half's left end, in pens, and how the stretch across the character
// bends.
void RuleA1558(CDiffRun& run) {
    const CDiagonal ends = FindDiagonal(run);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(topLeft, leftTop), run.PenWidth());
    run.PushRatio(DeltaX(leftTop, topLeft), run.PenWidth());
    const auto stretch = Between(ends.start, ends.end);
    if (IsShallow(run, stretch))
        PushDiagonal(run, ends, stretch);
    else
        run.PushUndefined(3);
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1547, RuleA1547, 6},
    {1548, RuleA1548, 5},
    {1549, RuleA1549, 8},
    {1550, EachWeightThenRasterTwice},
    {1551, RuleA1551, 15},
    {1552, RuleA1552, 11},
    {1553, RuleA1553, 8},
    {1554, RuleA1554, 11},
    {1555, RuleA1555, 7},
    {1556, DistancesThenWeightsWithoutContour},
    {1557, RuleA1557, CFeatureCount(8).But(Font::Bold, 9)},
    {1558, RuleA1558, 12},
    {1559, DistancesThenWeights},
};
extern constexpr CDiffTable RulesA1547To1559 = Rows;

}  // namespace Draveth::Rules
