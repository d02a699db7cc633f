#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2482;
DiffRule RuleB1076;

namespace {

/// The omnifont distance and the raster pair distance, then the weights with the first reading's own raster weight.
constexpr CPairBlock PairDistanceThenOwnRaster = CPairBlock{OmnifontDistance, RasterPairDistance} + OwnRasterWeights;

}  // namespace

// A hole in the lower right piece, and how far the upper left piece lies from the top left corner.
void RuleA2490(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto lowRightPiece = run.ContourAt(70);
    run.PushFlag(lowRightPiece.LargestChildContourInRect(run.Region(440_fx, 307_fx, 1024_fx, 1024_fx)).HasContour());
    const auto upperLeftPiece = run.ContourAt(-135);
    run.PushRatio(upperLeftPiece.DistanceToPoint(run.ImageRect().PointAtFraction(0_fx, 0_fx)), run.Width());
}

// The aspect ratio, and how far the top right lies inside the right.
void RuleA2492(CDiffRun& run) {
    run.PushPair(PairDistanceThenOwnRaster);
    run.PushRatio(run.Height(), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

// The aspect ratio, and the holes of the lower right piece.
void RuleA2493(CDiffRun& run) {
    run.PushPair(PairDistanceThenOwnRaster);
    run.PushRatio(run.Height(), run.Width());
    run.PushCount(run.ContourAt(70).HoleCount(2048_fx));
}

// How far the top left lies inside the left and the top right inside the right.
void RuleA2494(CDiffRun& run) {
    run.PushPair(PairDistanceThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
}

// The width of a hole in the lower right piece, in pens.
void RuleA2496(CDiffRun& run) {
    run.PushPair(PairDistanceThenOwnRaster);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Region(256_fx, 215_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(ContourWidth(hole), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the top left and the bottom left lie inside the left.
void RuleA2497(CDiffRun& run) {
    run.PushPair(PairDistanceThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The pieces longer than three pixels, and how far apart the bays of the top and the bottom lie.
void RuleA2498(CDiffRun& run) {
    run.PushPair(DistancesPairDistanceThenWeights);
    run.PushCount(run.CountContours(3_px));
    const auto top = Between(run.Extreme(-100), run.Extreme(-70));
    const auto bottom = Between(run.Extreme(70), run.Extreme(100));
    const auto topBay = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    const auto bottomBay = bottom ? bottom.ConcavityPixel(-90, Bend::Left) : CContourPixel();
    if (top && topBay && bottom && bottomBay)
        run.PushRatio(DeltaX(bottomBay, topBay), run.Width());
    else
        run.PushUndefined();
}

// The pieces longer than two pixels, and which corners lie on one piece.
void RuleA2499(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    const auto lowRight = run.Extreme(60);
    const auto lowLeft = run.Extreme(120);
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    run.PushFlag(lowRight.SameContour(lowLeft));
    run.PushFlag(lowRight.SameContour(upperRight));
    run.PushFlag(lowLeft.SameContour(upperLeft));
    run.PushPair(Weights);
}

// Where a deep notch of the bottom lies.
void RuleA2501(CDiffRun& run) {
    run.PushPair(PairDistanceThenOwnRaster);
    const auto bottom = Between(run.Extreme(70), run.Extreme(130));
    const auto notch = bottom ? bottom.ConcavityPixel(-90, Bend::Left) : CContourPixel();
    if (bottom && notch && bottom.ConcavityDepth(-90, Bend::Left) > 307_fx * run.Height())
        run.PushRatio(FromLeft(run.ImageRect(), notch), run.Width());
    else
        run.PushUndefined();
}

// The proportions, and a hole in the lower left piece.
void RuleA2503(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushRatio(run.Width(), run.Height());
    run.PushRatio(run.Width(), run.PenWidth());
    const auto hole = run.ContourAt(130).LargestChildContourInRect(run.Region(0_fx, 358_fx, 665_fx, 1024_fx));
    run.PushFlag(hole.HasContour());
}

// The measures of module B's rule of the upper left and the stroke between the sides, then the bend of the upper
// left.
void RuleA2505(CDiffRun& run) {
    RuleB1076(run);
    const auto leftEnd = run.Extreme(run.Rows(0_fx, 563_fx), 155);
    const auto upperEnd = run.Extreme(run.Columns(0_fx, 563_fx), -50);
    const auto upperLeftSide = Between(leftEnd, upperEnd);
    if (upperLeftSide)
        run.PushRatio(upperLeftSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2489, OwnRasterThenDistances},
    {2490, RuleA2490, 8},
    {2491, RuleA2482, 7},
    {2492, RuleA2492, 8},
    {2493, RuleA2493, 8},
    {2494, RuleA2494, 8},
    {2495, PairDistanceThenOwnRaster},
    {2496, RuleA2496, 7},
    {2497, RuleA2497, 8},
    {2498, RuleA2498, 9},
    {2499, RuleA2499, 8},
    {2500, PairDistanceThenOwnRaster},
    {2501, RuleA2501, 7},
    {2502, CPairBlock{OmnifontPairScore, RasterDistance, ContourDistance}},
    {2503, RuleA2503, 8},
    {2504, DistancesThenWeights},
    {2505, RuleA2505, 12},
};
extern constexpr CDiffTable RulesA2489To2505 = Rows;

}  // namespace Draveth::Rules
