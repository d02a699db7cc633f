#include "rules/a/differential/1148-1236/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The omnifont and raster distances, then the pair score and the omnifont and contour weights.
constexpr CPairBlock DistancesWithoutContourThenWeightsWithoutRaster = {
    OmnifontDistance, RasterDistance, OmnifontPairScore, OmnifontWeight, ContourWeight};

}  // namespace

// The bay of the middle of the left side.
void RuleA2357(CDiffRun& run) {
    const CImageRect middle = run.Rows(215_fx, 788_fx);
    const auto leftSide = Between(run.Extreme(middle, 110), run.Extreme(middle, -110));
    run.PushPair(Weights);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The left bay of a short and narrow right side.
void RuleA2358(CDiffRun& run) {
    const auto rightSide =
        Between(run.Extreme(run.Rows(0_fx, 215_fx), -30), run.Extreme(run.Rows(788_fx, 1024_fx), 30));
    run.PushPair(RasterContourOmnifontThenWeights);
    if (rightSide && BoxHeight(rightSide) < run.Height() * 716_fx && BoxWidth(rightSide) < run.Width() * 512_fx)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// How far the lower right lies inside the right side.
void RuleA2360(CDiffRun& run) {
    const auto lowerRight = run.Extreme(65);
    run.PushPair(RasterContourOmnifontThenWeights);
    run.PushRatio(run.FromInkRight(lowerRight), run.Width());
}

// How far the upper and the lower right lie below the top, and whether the right piece has two holes.
void RuleA2361(CDiffRun& run) {
    const auto upperRight = run.Extreme(-30);
    const auto lowerRight = run.Extreme(30);
    const auto rightPiece = run.ContourAt(0);
    run.PushPair(Weights);
    run.PushRatio(run.FromInkTop(upperRight), run.Height());
    run.PushRatio(run.FromInkTop(lowerRight), run.Height());
    run.PushFlag(rightPiece.HoleCount(2_px) == 2);
}

// In bold, how far the bay of the left side lies from the middle.
void RuleA2362(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    run.PushPair(RasterContourOmnifontThenWeights);
    const auto bay = run.IsBold() && leftSide ? leftSide.ConcavityPixel(0, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(Abs(DeltaY(bay, run.Center())), run.Height());
    else
        run.PushUndefined();
}

// The bay of the left side, its opening and swelling; for one piece how it departs from its hull; and how far the
// rightmost lies right of the top and of the top left.
void RuleA2363(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto top = run.Extreme(-80);
    const auto rightmost = run.Extreme(0);
    const auto topLeft = run.Extreme(-100);
    const CFixedNumber widthLess = run.Width() - 1_px;
    if (leftSide) {
        run.PushRatio(leftSide.MaxConcavityDepth(0), BoxHeight(leftSide) + 1_px);
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height() - 1_px);
        run.PushRatio(leftSide.ChordDeviationPos(), widthLess);
    } else {
        run.PushUndefined(3);
    }
    if (run.CountContours(2_px) == 1)
        run.PushRatio(ContourOf(upperLeft).HullDeviation(819_fx), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(rightmost, top), widthLess);
    run.PushRatio(DeltaX(rightmost, topLeft), widthLess);
    run.PushPair(DistancesThenWeights);
}

// The right bay of the left side in pens, and the height against the line's letter height.
void RuleA2365(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    run.PushPair(DistancesWithoutContourThenWeightsWithoutRaster);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.Height(), run.LetterHeight());
}

// The right bay of the left side, in pixels.
void RuleA2366(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(165), run.Extreme(-155));
    run.PushPair(RasterDistanceTwiceThenWeights);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), 1_px);
    else
        run.PushUndefined();
}

// The deepest right bay of the left side.
void RuleA2367(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(120), run.Extreme(-120));
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Height());
    else
        run.PushUndefined();
    run.PushPair(RasterDistanceTwiceThenWeights);
}

// The deepest right bay of the left side and the deepest bay in the bottom.
void RuleA2368(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(135);
    const auto leftSide = Between(lowerLeft, run.Extreme(-135));
    const auto bottom = Between(run.Extreme(45), lowerLeft);
    const CFixedNumber heightLess = run.Height() - 1_px;
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(0), heightLess);
    else
        run.PushUndefined();
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(-90), heightLess);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// What the classifiers say, but nothing for the printer type.
void RuleA2369(CDiffRun& run) {
    if (run.IsPrinter())
        return;
    run.PushPair(WeightsWithoutContourThenRasterFirst);
}

// With the first reading's own raster weight: the right bay of the left side and how far the top of the right part
// lies below that of the left part.
void RuleA2370(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(130), run.Extreme(-130));
    const auto leftTop = run.Extreme(run.Columns(0_fx, 358_fx), -90);
    const auto rightTop = run.Extreme(run.Columns(665_fx, 1024_fx), -90);
    run.PushPair(OmnifontAndRasterDistancesThenOwnRaster);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height());
}

// The left bay of the right side in pens.
void RuleA2371(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    run.PushPair(DistancesThenWeightsWithoutRaster);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the lower left lies inside the left side.
void RuleA2372(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.Rows(512_fx, 1024_fx), 150);
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(lowerLeft), run.Width());
}

// How far the upper left lies right of the lower left when the left side has a bay, and the right side against the
// middle.
void RuleA2373(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto lowerLeft = run.Extreme(120);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto rightHigh = run.Extreme(-5);
    if (leftSide && leftSide.MaxConcavityDepth(0) > 1_px)
        run.PushRatio(DeltaX(upperLeft, lowerLeft), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(run.Center(), rightHigh), run.Height());
    run.PushPair(RasterDistanceTwiceThenWeights);
}

// The right bay of the left side, and how far the lower right lies inside the right side.
void RuleA2374(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(130), run.Extreme(-130));
    const auto lowerRight = run.Extreme(77);
    run.PushPair(DistancesThenWeightsWithoutRaster);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(lowerRight), run.Width());
}

// With the first reading's own raster weight: how far the upper right lies inside the right side, and the holes of
// the lower right piece.
void RuleA2376(CDiffRun& run) {
    const auto upperRight = run.Extreme(-77);
    const auto piece = run.ContourAt(30);
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkRight(upperRight), run.Width());
    run.PushCount(piece.HoleCount(2_px));
}

// With the first reading's own raster weight: the left bay of the right side, and how far the lower left lies above
// the bottom.
void RuleA2377(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(70));
    const auto lowerLeft = run.Extreme(165);
    run.PushPair(DistancesThenOwnRaster);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkBottom(lowerLeft), run.Height());
}

// How far the upper left lies below the top in pens, and the height of a wide top piece.
void RuleA2378(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-165);
    const auto topPiece = run.ContourAt(-90);
    run.PushPair(WeightsThenRasterFirst);
    run.PushRatio(run.FromInkTop(upperLeft), run.PenWidth());
    if (ContourWidth(topPiece) > run.Width() * 788_fx)
        run.PushRatio(ContourHeight(topPiece), run.Height());
    else
        run.PushUndefined();
}

// The holes of the lower right piece, the left bay of its right side, and how far the upper left lies below the top of
// the left half.
void RuleA2379(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto lowerRight = run.Extreme(rect.BottomHalf(), -60);
    const auto piece = ContourOf(lowerRight);
    const auto rightEnd = run.Extreme(rect.RightHalf(), 60);
    const auto rightSide = Between(lowerRight, rightEnd);
    const auto leftTop = run.Extreme(rect.LeftHalf(), -100);
    const auto upperLeft = run.Extreme(rect.LeftHalf(), -170);
    run.PushCount(piece.HoleCount(3_px));
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(upperLeft, leftTop), run.Height());
    run.PushPair(ContourDistance + Weights);
}

// How far the upper right lies inside the right side, and how the right side departs from its hull.
void RuleA2380(CDiffRun& run) {
    const auto upperRight = run.Extreme(-77);
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(70));
    run.PushPair(Weights);
    run.PushRatio(run.FromInkRight(upperRight), run.Width());
    if (rightSide)
        run.PushRatio(rightSide.HullDeviation(Bend::Right, 1_px), run.Width());
    else
        run.PushUndefined();
}

// With the first reading's own raster weight: whether the lower right lies a quarter inside the right side, and the
// holes of the lower right piece.
void RuleA2382(CDiffRun& run) {
    const auto lowerRight = run.Extreme(77);
    const auto piece = run.ContourAt(50);
    run.PushPair(DistancesThenOwnRaster);
    run.PushFlag(run.FromInkRight(lowerRight) / run.Width() > 256_fx);
    run.PushCount(piece.HoleCount(1_px));
}

constexpr CDiffSlot Rows[] = {
    {2357, RuleA2357, 5},
    {2358, RuleA2358, 8},
    {2359, RasterContourOmnifontThenWeights},
    {2360, RuleA2360, 8},
    {2361, RuleA2361, 7},
    {2362, RuleA2362, 8},
    {2363, RuleA2363, 13},
    {2364, WeightsThenRasterFirst},
    {2365, RuleA2365, 7},
    {2366, RuleA2366, 8},
    {2367, RuleA2367, 8},
    {2368, RuleA2368, 6},
    {2369, RuleA2369, CFeatureCount(5).But(Font::Printer, 0), Sight::Blind},
    {2370, RuleA2370, 8},
    {2371, RuleA2371, 6},
    {2372, RuleA2372, 6},
    {2373, RuleA2373, 9},
    {2374, RuleA2374, 7},
    {2375, DistancesThenWeightsWithoutRaster},
    {2376, RuleA2376, 8},
    {2377, RuleA2377, 8},
    {2378, RuleA2378, 9},
    {2379, RuleA2379, 8},
    {2380, RuleA2380, 6},
    {2381, Weights},
    {2382, RuleA2382, 8},
    {2383, DistancesThenWeightsWithoutRaster},  // the rule of several other slots
    {2384, DistancesThenWeights},
};
extern constexpr CDiffTable RulesA2357To2384 = Rows;

}  // namespace Draveth::Rules
