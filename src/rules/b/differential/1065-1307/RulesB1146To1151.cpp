#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2731;
DiffRule RuleA2732;
DiffRule RuleA2739;
DiffRule RuleA2741;

// The dent of the right side from the upper right down to the lower right.
void RuleB1146(CDiffRun& run) {
    run.PushNumber(DentRatio(Between(run.Extreme(-60), run.Extreme(45)), run.Width()));
    run.PushPair(Weights);
}

// The dent of the left side from the lower left up to the upper left.
void RuleB1147(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto lowerLeft = run.Extreme(135);
    run.PushNumber(DentRatio(Between(lowerLeft, upperLeft), run.Width()));
    run.PushPair(Weights);
}

// Slots 1148, 1149, 1150 and 1151 have descriptions of their own, which ask what the rules of module A bound to them
// measure; they are bound so that the code is written once, and a change to one of those rules changes the slot here as
// well.
constexpr CDiffSlot Rows[] = {
    {1146, RuleB1146, 5},  {1147, RuleB1147, 5},
    {1148, RuleA2731, 5},  {1149, RuleA2732, CFeatureCount(6).But(Font::Bold, 0)},
    {1150, RuleA2739, 12}, {1151, RuleA2741, 8},
};
extern constexpr CDiffTable RulesB1146To1151 = Rows;

}  // namespace Draveth::Rules
