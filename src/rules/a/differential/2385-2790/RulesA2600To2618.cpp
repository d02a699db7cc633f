#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

namespace {

/// Whether the bottom between the lower corners has a notch right of the middle deeper than a pixel while the lower
/// right lies no lower than the lower left, and the lower left piece keeps more than the pen from the bottom left
/// corner.
bool HasNotchRightOfMiddle(CDiffRun& run, const CContourPixel& lowerRight, const CContourPixel& lowerLeft) {
    const auto bottom = Between(lowerRight, lowerLeft);
    if (!bottom)
        return false;
    const auto notch = bottom.ConcavityPixel(-90, Bend::Left);
    return notch && DeltaX(notch, run.Center()) > 0_fx && bottom.ConcavityDepth(-90, Bend::Left) > 1024_fx &&
           DeltaY(lowerRight, lowerLeft) <= 0_fx &&
           run.ContourAt(135).DistanceToPoint(run.PointAt(0_fx, 1024_fx)) > run.PenWidth();
}

}  // namespace

// The gap between the strokes that rays from both sides meet low down.
void RuleA2602(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftStroke = run.HitFromLeft(665_fx);
    const auto rightStroke = run.HitFromRight(665_fx);
    // Never false once the ray from the left meets ink: the one from the right crosses the same row to that ink.
    if (leftStroke && rightStroke)
        run.PushRatio(DeltaX(rightStroke, leftStroke), run.Width());
    else
        run.PushUndefined();
}

// The bay of a narrow and tall right side, whether the lower right lies lower than the lower left by more than the
// pen, and whether the bottom of the upper right part is wide.
void RuleA2603(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto rightSide = run.Outline(-30, 30);
    if (rightSide && BoxWidth(rightSide) < run.Width() * 665_fx && BoxHeight(rightSide) > run.Height() * 358_fx)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), 100);
    const auto lowerRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 77);
    run.PushFlag(DeltaY(lowerRight, lowerLeft) / run.PenWidth() > 1024_fx);
    const auto upperPart = Between(run.Extreme(-110), run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -70));
    if (upperPart)
        run.PushFlag(DeltaX(upperPart.ExtremePixel(70), upperPart.ExtremePixel(100)) / run.PenWidth() > 2150_fx);
    else
        run.PushUndefined();
}

// The number of pieces, and the length of the top left against the width.
void RuleA2604(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushCount(run.CountContours(2_px));
    if (const auto topLeft = run.Outline(-130, -75))
        run.PushRatio(Pixels(topLeft.Length()), run.Width());
    else
        run.PushUndefined();
}

// How far the upper left lies below the top of the left half, and the number of pieces.
void RuleA2605(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.Height());
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// The lower corners against the base line and each other; a notch right of the middle of a bottom that rises to the
// right is the second reading; otherwise the room left of the lower left, the bottom of the lower half, and a tip of
// the lower left under a flat bottom.
void RuleA2607(CDiffRun& run) {
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(Pixels(CPlace(lowerRight).Y() - run.BaseRow()), height);
    run.PushRatio(DeltaY(lowerRight, lowerLeft), height);
    if (HasNotchRightOfMiddle(run, lowerRight, lowerLeft))
        return run.SecondWins();
    run.PushPair(DistancesThenWeights);
    const CFixedNumber leftRoom = run.FromInkLeft(lowerLeft);
    run.PushRatio(leftRoom, run.Width());
    const CImageRect lowerHalf = run.Region(0_fx, 512_fx, 1024_fx, 1024_fx);
    const CFixedNumber bottomDrop = DeltaY(run.Extreme(lowerHalf, 100), run.Extreme(lowerHalf, 150));
    run.PushRatio(bottomDrop, height);
    const auto leftBottom = run.Extreme(run.Region(0_fx, 0_fx, 215_fx, 1024_fx), 50);
    const auto lowRight = run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), -70);
    const auto bottom = Between(lowerRight, leftBottom);
    const auto lowerLeftSide = Between(lowRight, leftBottom);
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) < pen * 307_fx && leftRoom < pen * 440_fx &&
        bottomDrop < pen * 440_fx && lowerLeftSide)
        run.PushRatio(lowerLeftSide.ConcavityDepth(0, Bend::Right), pen);
    else
        run.PushUndefined();
}

// The room under the bottom left.
void RuleA2608(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkBottom(run.Extreme(100)), run.Height());
}

// The bay of the top, and the tip to the right between the strokes that rays from the top and the right meet.
void RuleA2609(CDiffRun& run) {
    run.PushNumber(BayRatio(run.Outline(-100, -80), 90, run.Height()));
    const auto rightStroke = run.HitFromRight(358_fx);
    const auto topStroke = run.HitFromTop(819_fx);
    run.PushNumber(TipRatio(Between(topStroke, rightStroke), 0, run.PenWidth()));
    run.PushPair(RasterAndContourDistancesThenScore);
}

// How far the bottom between two rays from below swells out of its chord.
void RuleA2610(CDiffRun& run) {
    const auto leftBottom = run.HitFromBottom(337_fx);
    const auto rightBottom = run.HitFromBottom(675_fx);
    run.PushNumber(BulgeRatio(Between(rightBottom, leftBottom), run.PenWidth()));
    run.PushPair(Weights);
}

// The bay, the straightness and the tip of the lower right side.
void RuleA2611(CDiffRun& run) {
    const auto lowTop = run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), -80);
    const auto lowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 80);
    const auto side = Between(lowTop, lowerRight);
    if (side) {
        run.PushRatio(side.ConcavityDepth(170, Bend::Left), run.PenWidth());
        run.PushFlag(side.ChordDeviationPos() < 1024_fx);
        run.PushRatio(side.ConcavityDepth(0, Bend::Right), run.Width());
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(RasterContourThenEachWeight);
}

// The number of pieces, and for a top left longer than the height how much longer it is than wide and the opening of
// its bay.
void RuleA2612(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushCount(run.CountContours(2_px));
    const auto topLeft = run.Outline(-130, -65);
    if (topLeft && Pixels(topLeft.Length()) > run.Height()) {
        run.PushRatio(Pixels(topLeft.Length()) - BoxWidth(topLeft), run.Height());
        run.PushRatio(Pixels(topLeft.ConcavityOpening(90, Bend::Left)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// The tip to the left of the bottom.
void RuleA2615(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushNumber(TipRatio(run.Outline(70, 165), 180, run.PenWidth()));
}

// The bulge of the left side above the lower quarter.
void RuleA2617(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const auto leftSide = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 768_fx), 100), run.Extreme(-165));
    if (leftSide)
        run.PushRatio(leftSide.HullDeviation(Bend::Left), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2600, DistancesThenOwnRaster},
    {2601, DistancesThenOwnRaster},
    {2602, RuleA2602, 8},
    {2603, RuleA2603, 9},
    {2604, RuleA2604, 7},
    {2605, RuleA2605, 9},
    {2606, DistancesThenOwnRaster},
    {2607, RuleA2607, 12},
    {2608, RuleA2608, 7},
    {2609, RuleA2609, 5},
    {2610, RuleA2610, 5},
    {2611, RuleA2611, 12},
    {2612, RuleA2612, 10},
    {2613, WeightsThenDistancesWithoutContour},
    {2614, Weights},
    {2615, RuleA2615, 5},
    {2616, WeightsThenDistancesWithoutContour},
    {2617, RuleA2617, 6},
    {2618, RasterOmnifontThenEachWeight},
};
extern constexpr CDiffTable RulesA2600To2618 = Rows;

}  // namespace Draveth::Rules
