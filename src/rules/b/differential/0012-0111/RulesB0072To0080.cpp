#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA566, RuleA575, RuleA578, RuleA586;

// The sag of the lower left side.
void RuleB072(CDiffRun& run) {
    const auto leftSide = Between(run.HitFromLeft(819_fx), run.Extreme(run.TopHalf(), -170));
    run.PushNumber(leftSide ? SagRatio(leftSide, BoxHeight(leftSide) + 1_px) : Unmeasured);
    run.PushPair(Weights);
}

// The number of holes, and a dent at the lower right. A hole over the base that is clearly more dented than the
// outline beside it is the second reading.
void RuleB073(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto right = run.HitFromRight(512_fx);
    const auto bottom = run.HitFromBottom(409_fx);
    if (right)
        run.PushCount(ContourOf(right).HoleCount(3_px));
    else
        run.PushUndefined();

    const auto lowerRight = Between(right, bottom);
    run.PushNumber(DentRatio(lowerRight, run.Width()));
    const auto holeEdge = run.ExitFromBottom(409_fx);
    // Never false for bottom and holeEdge: the side runs to bottom, whose ray meets ink and so leaves it inside the
    // paper that the frame keeps round the ink.
    if (lowerRight && bottom && holeEdge && !bottom.SameContour(holeEdge)) {
        const auto hole = ContourOf(holeEdge);
        if (hole.HullDeviation() > pen && hole.HullDeviation() > 2_px && lowerRight.HullDeviation(Bend::Right) < pen)
            return run.SecondWins();
        if (hole.HullDeviation() > 512_fx * pen && hole.HullDeviation() > 2_px &&
            lowerRight.HullDeviation(Bend::Right) == 0_fx)
            return run.SecondWins();
    }
    run.PushPair(Weights);
}

// The number of holes, and a hook at the upper left: a deep one is the second reading.
void RuleB076(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushCount(ContourOf(upperLeft).HoleCount(3_px));
    const auto stemLeft = run.Extreme(run.TopHalf(), 100);
    const auto under = Between(stemLeft, upperLeft);
    const auto over = Between(upperLeft, run.Exit(stemLeft, 0));
    if (under && over) {
        const CFixedNumber depth = under.MaxConcavityDepth(-135) + over.MaxConcavityDepth(90);
        if (depth > 204_fx * run.Height())
            return run.SecondWins();
        run.PushRatio(depth, run.Height());
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// A dent in the left side, and the slant of the right.
void RuleB079(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushNumber(DentRatio(Between(run.Extreme(run.BottomHalf(), 170), run.Extreme(run.TopHalf(), -135)), pen));
    run.PushRatio(DeltaX(run.Extreme(run.BottomHalf(), 45), run.Extreme(run.TopHalf(), -45)), pen);
    run.PushPair(Weights);
}

// The number of holes, and dents in the right side. Bold type is not judged.
void RuleB080(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    run.PushHolesIfTall(ContourOf(upperRight), 716_fx, 3_px);
    run.PushNumber(DentRatio(Between(upperRight, run.Extreme(run.BottomHalf(), 45)), pen));
    if (run.IsBold())
        return run.NoScore();
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {72, RuleB072, 5},  {73, RuleB073, 6}, {74, RuleA566, CFeatureCount(8).But(Font::Bold, 0)},
    {75, RuleA575, 10}, {76, RuleB076, 9}, {77, RuleA578, 5},
    {78, RuleA586, 10}, {79, RuleB079, 6}, {80, RuleB080, CFeatureCount(9).But(Font::Bold, 0)},
};

extern constexpr CDiffTable RulesB0072To0080 = Rows;

}  // namespace Draveth::Rules
