#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1633, RuleA1636, RuleA1642, RuleA1643, RuleA1647, RuleA1648, RuleA1649;

// How the right side strays from its hull, in widths, where the bay of the left side lies against the middle row, in
// heights, and the slant of the upper right corner.
void RuleB653(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide)
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();

    const auto bottom = run.Extreme(90);
    const auto top = run.Extreme(-90);
    const auto leftSide = Between(bottom, top);
    const CContourPixel bayBottom = leftSide ? leftSide.ConcavityPixel(0, Bend::Left) : CContourPixel();
    if (bayBottom)
        run.PushRatio(DeltaY(run.Center(), bayBottom), run.Height());
    else
        run.PushUndefined();

    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    run.PushRatio(DeltaY(topRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// The bay of the left side in pens, how far the left extremes lie below and above the middle row, and how far the
// bottom's right end lies right of the lower right, in heights.
void RuleB657(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(120);
    const auto upperLeft = run.Extreme(-120);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowLeft = run.Extreme(170);
    run.PushRatio(DeltaY(lowLeft, run.Center()), run.Height());
    const auto highLeft = run.Extreme(-170);
    run.PushRatio(DeltaY(run.Center(), highLeft), run.Height());
    const auto lowerRight = run.Extreme(80);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(bottomRight, lowerRight), run.Height());
    run.PushPair(DistancesThenWeights);
}

// Slots 652, 654, 655, 656, 658 and 659 have descriptions of their own, which ask what the rules of module A bound to
// them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well. Slot 660 is the rule of slot 1044, which module A writes as that of its slot 1649; a change to it
// changes both.
constexpr CDiffSlot Rows[] = {
    {652, RuleA1633, 9}, {653, RuleB653, 11},  {654, RuleA1636, 12}, {655, RuleA1642, 9}, {656, RuleA1643, 5},
    {657, RuleB657, 11}, {658, RuleA1647, 11}, {659, RuleA1648, 7},  {660, RuleA1649, 8},
};

extern constexpr CDiffTable RulesB0652To0660 = Rows;

}  // namespace Draveth::Rules
