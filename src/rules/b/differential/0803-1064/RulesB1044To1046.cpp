#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1649;

// The pieces longer than two pixels, and the bay from below in the top between the halves' upper corners, in
// heights.
void RuleB1045(CDiffRun& run) {
    run.PushCount(run.CountContours(2048_fx));
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    run.PushNumber(BayRatio(Between(upperLeft, upperRight), 90, run.Height() - 1_px));
    run.PushPair(WeightsThenDistances);
}

// For a single piece: a bay from the left in the top over two pixels deep is the second reading; otherwise the bay
// from below in the top, in heights, and the bays from above in the bottom deeper than three pixels.
void RuleB1046(CDiffRun& run) {
    if (run.CountContours(3072_fx) == 1) {
        const auto upperLeft = run.Extreme(-135);
        const auto upperRight = run.Extreme(run.RightHalf(), -80);
        const auto lowerRight = run.Extreme(45);
        const auto lowerLeft = run.Extreme(135);
        const auto top = Between(upperLeft, upperRight);
        const auto bottom = Between(lowerRight, lowerLeft);
        if (top && top.ConcavityDepth(180, Bend::Left) > 2048_fx)
            return run.SecondWins();
        run.PushNumber(BayRatio(top, 90, run.Height() - 1_px));
        if (bottom)
            run.PushCount(bottom.ConcavityCount(-90, 3072_fx, Bend::Left));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// Slot 1044 is one rule with slots 660 and 1048 and module A's slots 2427 and 2436, which module A writes as that of
// its slot 1649; a change to it changes them all.
constexpr CDiffSlot Rows[] = {
    {1044, RuleA1649, 8},
    {1045, RuleB1045, 9},
    {1046, RuleB1046, 9},
};

extern constexpr CDiffTable RulesB1044To1046 = Rows;

}  // namespace Draveth::Rules
