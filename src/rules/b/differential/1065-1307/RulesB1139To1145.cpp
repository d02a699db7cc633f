#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftStrokeBays.h"

namespace Draveth::Rules {

DiffRule RuleA2687;
DiffRule RuleA2689;
DiffRule RuleA2693;
DiffRule RuleA2695;
DiffRule RuleA2697;
DiffRule RuleA2702;

// The bay of the bottom, and the gap right of the middle stroke of a tall lower left piece apart from the bottom
// right, in pens.
void RuleB1140(CDiffRun& run) {
    PushBottomBayAndMiddleGap(run);
    run.PushPair(Weights);
}

// Slots 1139, 1141, 1142, 1143, 1144 and 1145 have descriptions of their own, which ask what the rules of module A
// bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1139, RuleA2687, 11}, {1140, RuleB1140, 6}, {1141, RuleA2689, 10}, {1142, RuleA2693, 9},
    {1143, RuleA2695, 8},  {1144, RuleA2697, 8}, {1145, RuleA2702, 10},
};
extern constexpr CDiffTable RulesB1139To1145 = Rows;

}  // namespace Draveth::Rules
