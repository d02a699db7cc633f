#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftStrokeBays.h"

namespace Draveth::Rules {

DiffRule RuleA2761;
DiffRule RuleA2771;
DiffRule RuleA2772;
DiffRule RuleA2773;
DiffRule RuleA2774;
DiffRule RuleA2775;
DiffRule RuleA2776;
DiffRule RuleA2777;
DiffRule RuleA2778;

// The bay from the right in the lower left, and how far the bottom right lies below the bottom left, in pens.
void RuleB1161(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerTop = run.Extreme(run.BottomHalf(), -100);
    const auto bottomLeft = run.Extreme(run.LeftHalf(), 100);
    const auto bottomRight = run.Extreme(run.RightHalf(), 80);
    run.PushNumber(ConcavityRatio(Between(bottomLeft, lowerTop), 180, pen));
    run.PushRatio(DeltaY(bottomRight, bottomLeft), pen);
    run.PushPair(WeightsThenDistances);
}

// The number of tall pieces, the tip of the lower right, the holes of a tall lower right piece, and where the top of
// the left half lies against the upper left, in pens.
void RuleB1170(CDiffRun& run) {
    PushLowerRightTipAndUpperLeft(run);
    run.PushPair(DistancesThenWeights);
}

// Slots 1158, 1162, 1163, 1164, 1165, 1166, 1167, 1168 and 1169 have descriptions of their own, which ask what the
// rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1158, RuleA2761, 5},  {1159, CPairBlock()}, {1160, {OmnifontPairScore, RasterWeight, RasterDistance}},
    {1161, RuleB1161, 9},  {1162, RuleA2771, 8}, {1163, RuleA2772, 9},
    {1164, RuleA2773, 8},  {1165, RuleA2774, 8}, {1166, RuleA2775, 5},
    {1167, RuleA2776, 10}, {1168, RuleA2777, 8}, {1169, RuleA2778, 4},
    {1170, RuleB1170, 12},
};
extern constexpr CDiffTable RulesB1158To1170 = Rows;

}  // namespace Draveth::Rules
