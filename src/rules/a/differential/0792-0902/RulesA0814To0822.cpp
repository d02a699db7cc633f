#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How far the top of the left half lies below the top, in pens.
void RuleA814(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkTop(run.Extreme(run.Columns(0_fx, 512_fx), -90)), run.PenWidth());
}

// A bay in the right side of a character wider than two pens, the level of a turn in the upper left, and the tips at
// either end of a low, wide bottom.
void RuleA816(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(DistancesThenWeights);
    const auto rightSide = run.Outline(-50, 30);
    if (rightSide && run.Width() > 2 * pen)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), pen);
    else
        run.PushUndefined();
    if (const auto upperLeft = Between(run.Extreme(-150), run.Extreme(run.Rows(0_fx, 583_fx), 77)))
        run.PushRatio(run.FromInkTop(upperLeft.ExtremePixel(-30)), pen);
    else
        run.PushUndefined();
    const auto lowBand = run.Rows(716_fx, 1024_fx);
    const auto bottom = Between(run.Extreme(lowBand, -77), run.Extreme(lowBand, -110));
    // Its box is taken before the stretch is tested, so a missing stretch ends the rule.
    const CImageRect bottomBox = bottom.BoundingRect();
    if (bottom && Height(bottomBox) < 512_fx * run.Height() && Width(bottomBox) > 563_fx * run.Width())
        run.PushRatio(bottom.ConcavityDepth(0, Bend::Right) - bottom.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

/// The bays of the right side and of the left side between the top and the bottom, added, in widths; the rules of
/// other files call it too.
CFixedNumber BaysOfBothSides(const CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto rightSide = Between(top, bottom);
    const auto leftSide = Between(bottom, top);
    // Never true for the left side alone: both sides run between the same two pixels, so each is empty only when the
    // other is.
    if (!rightSide || !leftSide)
        return Unmeasured;
    return (rightSide.MaxConcavityDepth(180) + leftSide.MaxConcavityDepth(0)) / run.Width();
}

// Bays in both sides, and the proportions.
void RuleA817(CDiffRun& run) {
    run.PushNumber(BaysOfBothSides(run));
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(Weights);
}

// A bay facing the lower right in the upper left.
void RuleA818(CDiffRun& run) {
    run.PushPair(Weights);
    const auto upperLeft = Between(run.Extreme(-100), run.Extreme(run.Rows(0_fx, 512_fx), 50));
    run.PushNumber(BayRatio(upperLeft, 135, run.PenWidth()));
}

// Where a notch in the bottom lies, and a bay in the right side.
void RuleA819(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto bottom = run.Outline(70, 110);
    // Taken before the stretch is tested, so a missing stretch ends the rule.
    const auto notch = bottom.ConcavityPixel(-90, Bend::Left);
    if (notch && bottom.ConcavityDepth(-90, Bend::Left) > 512_fx * run.PenWidth())
        run.PushRatio(run.FromInkRight(notch), run.Width());
    else
        run.PushUndefined();
    run.PushNumber(BayRatio(run.Outline(-50, 70), 180, run.PenWidth()));
}

// A bay in the right side.
void RuleA820(CDiffRun& run) {
    run.PushNumber(ConcavityRatio(run.Outline(-45, 45), 180, run.Width()));
    run.PushPair(Weights);
}

// The slant and level of the lower half's bottom, how far the bottom reaches left, the level of the top's left end,
// the corner and lower end of the lower left, the width of the bottom against that of the top, and how low the ink
// lies.
void RuleA821(CDiffRun& run) {
    const CFixedNumber height = run.Height();
    const CFixedNumber width = run.Width();
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(lowerLeft, lowerRight), height);
    run.PushRatio(DeltaY(run.Extreme(90), lowerRight), height);
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), width);
    if (const auto top = run.Outline(-30, 30))
        run.PushRatio(run.FromInkBottom(top.ExtremePixel(-170)), height);
    else
        run.PushUndefined();
    if (const auto lowerSide = Between(run.Extreme(70), run.Extreme(run.Rows(563_fx, 1024_fx), -110))) {
        run.PushRatio(DistanceToBoxPoint(lowerSide, 0_fx, 1024_fx), width);
        run.PushRatio(run.FromInkBottom(lowerSide.ExtremePixel(-165)), height);
    } else {
        run.PushUndefined(2);
    }
    const CFixedNumber topWidth = Max(DeltaX(run.Extreme(-77), run.Extreme(-100)), 1_px);
    run.PushRatio(DeltaX(run.Extreme(75), run.Extreme(105)), topWidth);
    run.PushRatio(DeltaY(run.InkCentre(run.ImageRect()), run.Center()), height);
}

// A bay in the right side.
void RuleA822(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushNumber(BayRatio(run.Outline(-50, 50), 180, run.Width()));
}

constexpr CDiffSlot Rows[] = {
    {814, RuleA814, 8}, {815, WeightsThenDistances}, {816, RuleA816, 10}, {817, RuleA817, 6}, {818, RuleA818, 5},
    {819, RuleA819, 9}, {820, RuleA820, 5},          {821, RuleA821, 12}, {822, RuleA822, 8},
};

extern constexpr CDiffTable RulesA0814To0822 = Rows;

}  // namespace Draveth::Rules
