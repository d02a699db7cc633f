#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The holes larger than `holeSize` of the piece at the upper left, and of the one at the upper right when that is
/// another piece.
void PushHolesUnderTopCorners(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                              CFixedNumber holeSize) {
    if (upperLeft.SameContour(upperRight))
        run.PushCount(ContourOf(upperLeft).HoleCount(holeSize));
    else
        run.PushCount(ContourOf(upperLeft).HoleCount(holeSize) + ContourOf(upperRight).HoleCount(holeSize));
}

}  // namespace

// The holes of the lower right piece.
void RuleA2460(CDiffRun& run) {
    run.PushPair(WithoutRaster(Distances) + EachWeight + RasterWeight);
    run.PushCount(run.ContourAt(45).HoleCount(3072_fx));
}

// How low the bay of the right side lies, and the bay of the left side in pens.
void RuleA2463(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide && rightSide.ConcavityPixel(180, Bend::Left))
        run.PushRatio(run.FromInkTop(rightSide.ConcavityPixel(180, Bend::Left)), run.Height());
    else
        run.PushUndefined();
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the bottom has two deep notches.
void RuleA2464(CDiffRun& run) {
    run.PushPair(OwnRasterWeights);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom)
        run.PushFlag(bottom.ConcavityCount(-90, 215_fx * run.Height(), Bend::Left) == 2);
    else
        run.PushUndefined();
}

// The holes under the upper corners, and the bay of the top.
void RuleA2465(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-150);
    const auto upperRight = run.Extreme(-30);
    const CFixedNumber height = run.Height();
    PushHolesUnderTopCorners(run, upperLeft, upperRight, 153_fx * height);
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(-90), height);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The holes under the upper corners, every hole in bold type.
void RuleA2466(CDiffRun& run) {
    const CFixedNumber holeSize = run.IsBold() ? 0_fx : 153_fx * run.Height();
    PushHolesUnderTopCorners(run, run.Extreme(-150), run.Extreme(-30), holeSize);
    run.PushPair(Weights);
}

// Whether the bottom has two notches, and the bays of the left and the right side where they reach far in.
void RuleA2467(CDiffRun& run) {
    run.PushPair(Weights);
    const auto bottom = Between(run.Extreme(50), run.Extreme(150));
    if (bottom)
        run.PushFlag(bottom.ConcavityCount(-90, 1_px, Bend::Left) == 2);
    else
        run.PushUndefined();
    const CFixedNumber width = run.Width();
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (leftSide && run.FromInkLeft(leftSide.ExtremePixel(0)) < 512_fx * width)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), width);
    else
        run.PushUndefined();
    if (rightSide && run.FromInkRight(rightSide.ExtremePixel(180)) < 512_fx * width)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), width);
    else
        run.PushUndefined();
}

// The bay of the left side across the width.
void RuleA2468(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto leftSide = Between(run.Extreme(165), run.Extreme(-165));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The tips of the left side.
void RuleA2469(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto leftSide = Between(run.Extreme(130), run.Extreme(-130));
    if (leftSide)
        run.PushCount(leftSide.ConcavityCount(180, 1_px, Bend::Right));
    else
        run.PushUndefined();
}

// How much lower the lower right lies than the bottom of the left half, in pens; the distances in roman type only.
void RuleA2470(CDiffRun& run) {
    const auto lowRight = run.Extreme(run.RightHalf(), 50);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 95);
    run.PushRatio(DeltaY(lowRight, leftBottom), run.PenWidth());
    if (run.IsNormal())
        run.PushPair(Distances);
    run.PushPair({OmnifontPairScore, RasterWeight, ContourWeight});
}

// How low the upper right lies, and the tip of the upper right.
void RuleA2471(CDiffRun& run) {
    run.PushPair(Weights);
    const CFixedNumber height = run.Height();
    run.PushRatio(run.FromInkTop(run.Extreme(-25)), height);
    const auto upperRight = Between(run.Extreme(-70), run.Extreme(30));
    if (upperRight)
        run.PushRatio(upperRight.ConcavityDepth(-30, Bend::Right), height);
    else
        run.PushUndefined();
}

// How far the top corners lie inside the top's ends, in pens; two tops on one piece, each apart from its end, are the
// second reading; which tops lie on their ends' pieces, and the pieces longer than three pixels.
void RuleA2472(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topRight = run.Extreme(run.TopHalf(), 0);
    const auto topLeft = run.Extreme(run.TopHalf(), 180);
    const CFixedNumber pen = run.PenWidth();
    run.PushRatio(DeltaX(topRight, rightTop), pen);
    run.PushRatio(DeltaX(leftTop, topLeft), pen);
    if (!rightTop.SameContour(topRight) && !leftTop.SameContour(topLeft) && rightTop.SameContour(leftTop))
        return run.SecondWins();
    run.PushFlag(rightTop.SameContour(topRight));
    run.PushFlag(leftTop.SameContour(topLeft));
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2459, DistancesThenWeights}, {2460, RuleA2460, 11},
    {2461, EachWeight},           {2462, WithoutRaster(Distances) + EachWeight},
    {2463, RuleA2463, 9},         {2464, RuleA2464, 5},
    {2465, RuleA2465, 6},         {2466, RuleA2466, 5},
    {2467, RuleA2467, 7},         {2468, RuleA2468, 7},
    {2469, RuleA2469, 6},         {2470, RuleA2470, CFeatureCount(4).But(Font::Normal, 7)},
    {2471, RuleA2471, 6},         {2472, RuleA2472, 9},
};
extern constexpr CDiffTable RulesA2459To2472 = Rows;

}  // namespace Draveth::Rules
