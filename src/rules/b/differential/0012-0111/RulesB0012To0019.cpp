#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA455, RuleA456, RuleA460, RuleA462, RuleA464, RuleA465;

// How dented the top piece is, and, when it is tall and detached, how its left side bends.
void RuleB014(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(100);
    const auto upper = ContourOf(top);
    run.PushRatio(upper.HullDeviation(), run.Height());
    if (!top.SameContour(bottom) && run.IsTaller(upper, 614_fx))
        run.PushNumber(SagRatio(Between(upper.ExtremePixel(100), top), run.Height()));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// A dot under a stem is the first reading; otherwise how narrow the gap at the lower right is against its mouth.
void RuleB015(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    if (!top.SameContour(lowerRight)) {
        const auto upper = ContourOf(top);
        const auto lower = ContourOf(lowerRight);
        if (run.IsLower(lower, 307_fx) && run.IsTaller(upper, 614_fx) &&
            DeltaY(lower.ExtremePixel(-90), upper.ExtremePixel(90)) > 0_px)
            return run.FirstWins();
        run.PushUndefined();
    } else {
        const auto lowerLeft = run.Extreme(run.BottomHalf(), 135);
        const auto mouthRight = run.Extreme(run.BottomHalf(), -80);
        const auto mouthLeft = run.Extreme(run.BottomHalf(), -100);
        const auto rightLip = Between(mouthRight, lowerRight);
        const auto leftLip = Between(lowerLeft, mouthLeft);
        if (rightLip && leftLip)
            run.PushRatio(rightLip.DistanceTo(leftLip).LengthFixed() + 1_px, Distance(mouthRight, mouthLeft) + 1_px);
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {12, RuleA455, 12}, {13, RuleA456, 10}, {14, RuleB014, 9}, {15, RuleB015, 8},
    {16, RuleA460, 9},  {17, RuleA462, 14}, {18, RuleA464, 9}, {19, RuleA465, 9},
};

extern constexpr CDiffTable RulesB0012To0019 = Rows;

}  // namespace Draveth::Rules
