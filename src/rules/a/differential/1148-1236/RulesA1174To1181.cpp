#include "rules/a/differential/1148-1236/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How far the upper right and the lower right lie inside the right edge.
void RuleA1174(CDiffRun& run) {
    run.PushPair(WeightsThenRasterFirst);
    run.PushRatio(run.FromInkRight(run.Extreme(-65)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

// The dents of the right side, the slants of three corners, and unless the upper right piece has two holes the dents
// of the right side between rays at a quarter and three quarters of the height.
void RuleA1175(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    run.PushNumber(DentRatio(Between(upperRight, run.Extreme(run.BottomHalf(), 45)), run.Width()));

    const auto right = run.Extreme(run.RightHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 5);
    run.PushRatio(DeltaY(right, lowerRight), run.Height());
    run.PushRatio(DeltaX(lowerRight, right), run.Width());
    const auto rightOfTop = run.Extreme(run.RightHalf(), -80);
    const auto upperRightOfTop = run.Extreme(run.TopHalf(), -5);
    run.PushRatio(DeltaY(upperRightOfTop, rightOfTop), run.Height());
    run.PushRatio(DeltaX(upperRightOfTop, rightOfTop), run.Width());
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(lowerLeft, leftOfBottom), run.Height());
    run.PushRatio(DeltaX(lowerLeft, leftOfBottom), run.Width());

    if (ContourOf(upperRight).HoleCount(3_px) >= 2) {
        run.PushUndefined();
    } else {
        const auto high = run.ExitFromRight(256_fx);
        const auto low = run.ExitFromRight(768_fx);
        run.PushNumber(DentRatio(Between(low, high), run.Width()));
    }
    run.PushPair(WeightsThenRasterFirst);
}

// The number of pieces, how far a bay in the right side lies above the middle, and the slant of the lower right.
void RuleA1176(CDiffRun& run) {
    run.PushCount(run.CountContours(3_px));
    const auto rightSide = run.Outline(-45, 45);
    const auto bay = rightSide ? rightSide.ConcavityPixel(180, Bend::Left) : CContourPixel();
    run.PushNumber(bay ? DeltaY(run.Center(), bay) / (run.Height() - 1_px) : Unmeasured);
    const auto right = run.Extreme(run.RightHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(right, lowerRight), run.Width() - 1_px);
    run.PushRatio(DeltaX(lowerRight, right), run.Width() - 1_px);
    run.PushPair(Weights);
}

// The number of pieces, whether the top is a separate flat bar, and the slant of the upper right.
void RuleA1177(CDiffRun& run) {
    run.PushCount(run.CountContours(3_px));
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto bar = ContourOf(top);
    if (!top.SameContour(bottom) && ContourWidth(bar) > 256_fx * run.Width() &&
        bar.ContourWidth() > 2 * bar.ContourHeight() && run.IsLower(bar, 307_fx))
        run.PushFlag(true);
    else
        run.PushUndefined();
    const auto rightOfTop = run.Extreme(run.RightHalf(), -80);
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    run.PushRatio(DeltaY(upperRight, rightOfTop), run.Width());
    run.PushRatio(DeltaX(upperRight, rightOfTop), run.Width());
    run.PushPair(WeightsThenRasterFirst);
}

// A bay in a narrow right side, in pens, and the inset of the upper left.
void RuleA1178(CDiffRun& run) {
    run.PushPair(Weights);
    const auto rightSide = run.Outline(-50, 50);
    const bool isNarrow = rightSide && BoxWidth(rightSide) < 512_fx * run.Width();
    run.PushNumber(isNarrow ? rightSide.ConcavityDepth(180, Bend::Left) / run.PenWidth() : Unmeasured);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-110)), run.Width());
}

// The number of pieces, a bay in the lower right side, the slants of the lower corners, and the dents of the upper
// stroke between rays from both sides. A single piece whose upper stroke has none, over a lower right corner that
// stands out, is the first reading.
void RuleA1179(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto fromRight = run.HitFromRight(307_fx);
    const auto rightSide = Between(fromRight, lowerRight);
    run.PushNumber(ConcavityRatio(rightSide, 180, run.Width() - 1_px));
    const auto right = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaX(lowerRight, right), run.Width() - 1_px);
    run.PushRatio(DeltaY(right, lowerRight), run.Width() - 1_px);
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaX(lowerLeft, leftOfBottom), run.Width() - 1_px);
    run.PushRatio(DeltaY(lowerLeft, leftOfBottom), run.Width() - 1_px);

    const auto upperStroke = Between(run.HitFromLeft(307_fx), fromRight);
    if (upperStroke && run.CountContours(1_px) == 1 &&
        upperStroke.ConcavityDepth(90, Bend::Left) < 307_fx * run.Height())
        run.PushRatio(upperStroke.HullDeviation(Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (upperStroke && rightSide && run.CountContours(1_px) == 1 && upperStroke.HullDeviation(Bend::Right) == 0_fx &&
        DeltaX(lowerRight, right) > 1_px && DeltaY(right, lowerRight) > 1_px)
        return run.FirstWins();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1174, RuleA1174, 9}, {1175, RuleA1175, 15}, {1176, RuleA1176, 8},           {1177, RuleA1177, 11},
    {1178, RuleA1178, 6}, {1179, RuleA1179, 11}, {1180, DistancesThenPairScore}, {1181, RasterFirstThenWeights},
};

extern constexpr CDiffTable RulesA1174To1181 = Rows;

}  // namespace Draveth::Rules
