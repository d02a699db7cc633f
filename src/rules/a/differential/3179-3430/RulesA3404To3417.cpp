#include "rules/shared/LeftSideBay.h"

namespace Draveth::Rules {

namespace {

/// The pair score, the omnifont weight difference, each reading's own raster weight, the contour weight difference,
/// then the three distances.
constexpr CPairBlock EachRasterWeightThenDistances =
    CPairBlock{OmnifontPairScore, OmnifontWeight, FirstRasterWeight, SecondRasterWeight, ContourWeight} + Distances;

}  // namespace

// The bend of the underside from the right half's lower right to the left half's lower left, and where the left
// half's lower left lies from the lower half's left end.
void RuleA3404(CDiffRun& run) {
    const CFixedNumber innerHeight = run.Height() - 1_px;
    const auto rightBottom = run.Extreme(run.RightHalf(), 60);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 120);
    if (const auto underside = Between(rightBottom, leftBottom))
        run.PushRatio(underside.MaxConcavityDepth(-90), innerHeight);
    else
        run.PushUndefined();
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(leftBottom, lowerLeft), innerHeight);
    run.PushRatio(DeltaX(leftBottom, lowerLeft), innerHeight);
    run.PushPair(Weights);
}

// The bays of the left side's lower stretch, of the upper left and of the right, and where the top toward the upper
// left lies, all in widths.
void RuleA3406(CDiffRun& run) {
    const CFixedNumber width = run.Width();
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto leftColumnsBottom = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), 70);
    const auto lowerHalfTop = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -110);
    if (const auto lowerLeft = Between(leftColumnsBottom, lowerHalfTop))
        run.PushRatio(lowerLeft.ConcavityDepth(180, Bend::Right), width);
    else
        run.PushUndefined();

    const auto leftTop = run.Extreme(-110);
    run.PushRatio(run.FromInkLeft(leftTop), width);

    const auto upperLeft = run.Extreme(-150);
    const auto lowerLeftEnd = run.Extreme(150);
    if (const auto leftSide = Between(lowerLeftEnd, upperLeft))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), width);
    else
        run.PushUndefined();

    const auto lowerRight = run.Extreme(30);
    const auto upperRight = run.Extreme(-30);
    if (const auto rightSide = Between(upperRight, lowerRight))
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), width);
    else
        run.PushUndefined();
}

bool PushLeftBayAndTopRayOrSettle(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 150);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide && leftSide.MaxConcavityDepth(0) > run.Width() * 256_fx &&
        Pixels(leftSide.MaxConcavityOpening(0)) > run.PenWidth())
        return run.SecondWins(), false;
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();

    run.PushCount(run.RayCrossings({run.ImageRect().TopSide().PointAt(256_fx), 90}));
    return true;
}

// A deep and open bay from the right in the left side is the second reading; else its depth in pens, the strokes a ray
// down from a quarter of the top crosses, and whether the underside and the top each have two notches.
void RuleA3407(CDiffRun& run) {
    if (!PushLeftBayAndTopRayOrSettle(run))
        return;

    const auto underside = Between(run.Extreme(70), run.Extreme(110));
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (underside && top) {
        run.PushFlag(underside.ConcavityCount(-90, 2_px, Bend::Left) == 2);
        run.PushFlag(top.ConcavityCount(90, 2_px, Bend::Left) == 2);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(EachRasterWeightThenDistances);
}

// How far below the top lies the top of the largest hole in the right part of the rightmost piece, in pens.
void RuleA3408(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto right = run.Extreme(0);
    const CConnectedContour hole =
        ContourOf(right).LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(run.FromInkTop(hole.ExtremePixel(-90)), run.PenWidth());
    else
        run.PushUndefined();
}

// Where the largest hole of the lower right piece begins, and whether the upper right piece holds a hole in the upper
// middle.
void RuleA3409(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto lowerRight = run.Extreme(45);
    const CConnectedContour lowerHole =
        ContourOf(lowerRight).LargestChildContourInRect(run.Region(307_fx, 215_fx, 1024_fx, 1024_fx));
    if (lowerHole)
        run.PushRatio(Pixels(lowerHole.BoundingRect().left - run.ImageRect().left), run.Width());
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(-55);
    run.PushFlag(
        ContourOf(upperRight).LargestChildContourInRect(run.Region(153_fx, 0_fx, 870_fx, 440_fx)).HasContour());
}

// How far apart the ink met from the middle leftwards and from the left rightwards lies, low in the image.
void RuleA3410(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto fromMiddle = run.Hit(run.PointAt(665_fx, 665_fx), 180);
    const auto fromLeft = run.Hit(run.PointAt(0_fx, 665_fx), 0);
    // Never false once the ray from within meets ink to its left: the ray from the left crosses the same row to it.
    if (fromMiddle && fromLeft)
        run.PushRatio(DeltaX(fromMiddle, fromLeft), run.Width());
    else
        run.PushUndefined();
}

// The number of pieces; the dent of the top when it has no deep dip; the holes of a single piece; and where the lower
// half's right end lies from the right half's lower right, in pens.
void RuleA3412(CDiffRun& run) {
    const int pieceCount = run.CountContours(2_px);
    run.PushCount(pieceCount);
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    if (const auto top = Between(upperLeft, upperRight);
        top && top.ConcavityDepth(90, Bend::Left) < run.Height() * 307_fx)
        run.PushRatio(top.HullDeviation(Bend::Right), run.Height() - 1_px);
    else
        run.PushUndefined();
    if (pieceCount == 1)
        run.PushCount(ContourOf(upperLeft).HoleCount(1_px));
    else
        run.PushUndefined();
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, lowerRight), run.PenWidth());
    run.PushRatio(DeltaX(lowerRight, rightBottom), run.PenWidth());
    run.PushPair(Weights);
}

// Whether the piece at the upper left has two holes.
void RuleA3415(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperLeft = run.Extreme(-130);
    run.PushFlag(ContourOf(upperLeft).HoleCountAll() == 2);
}

// Where the left half's lower left lies from the lower half's left end, in heights and widths.
void RuleA3416(CDiffRun& run) {
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(leftBottom, lowerLeft), run.Height());
    run.PushRatio(DeltaX(leftBottom, lowerLeft), run.Width());
    run.PushPair(DistancesThenWeights);
}

// The bay of the left side below the top rows and how far its bottom lies from the left side's middle, how high the
// lower left lies, and the height in pens.
void RuleA3417(CDiffRun& run) {
    run.PushPair(WithoutContour(WeightsThenDistances));
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 358_fx), -165);
    const auto lowerLeft = run.Extreme(150);
    if (const auto leftSide = Between(lowerLeft, upperLeft)) {
        run.PushRatio(leftSide.MaxConcavityDepth(15), run.PenWidth());
        if (const auto bayBottom = leftSide.ConcavityPixel(0, Bend::Left))
            run.PushRatio(Abs(DeltaY(bayBottom, run.ImageRect().LeftSide().PointAt(460_fx))), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto bottomLeft = run.Extreme(run.Region(0_fx, 460_fx, 512_fx, 1024_fx), 175);
    if (bottomLeft)
        run.PushRatio(run.FromInkBottom(bottomLeft), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.Height(), run.PenWidth());
}

namespace {

constexpr CDiffSlot Rows[] = {
    {3404, RuleA3404, 7},         {3405, DistancesThenWeightsWithoutRaster},
    {3406, RuleA3406, 9},         {3407, RuleA3407, 12},
    {3408, RuleA3408, 8},         {3409, RuleA3409, 8},
    {3410, RuleA3410, 7},         {3411, OwnRasterThenDistances},
    {3412, RuleA3412, 9},         {3413, DistancesThenWeights},
    {3414, DistancesThenWeights}, {3415, RuleA3415, 8},
    {3416, RuleA3416, 9},         {3417, RuleA3417, 9},
};

}  // namespace

extern constexpr CDiffTable RulesA3404To3417 = Rows;

}  // namespace Draveth::Rules
