#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3615, RuleA3618, RuleA3619, RuleA3622, RuleA3623, RuleA3624, RuleA3625, RuleA3627;
void PushMarkEndsLevel(CDiffRun& run);

// How far the left end of a mark at the upper right lies below its right end, in its height: the opening of module
// A's 3616.
void RuleB1544(CDiffRun& run) {
    PushMarkEndsLevel(run);
    run.PushPair(Weights);
}

// All but one slot here take the steps of a rule of module A; 1551 those of 1549.
//
// Slots 1543, 1545, 1546, 1547, 1548, 1549, 1550, 1551 and 1552 have descriptions of their own, which ask what the
// rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1543, RuleA3615, 14}, {1544, RuleB1544, 5},
    {1545, RuleA3618, 8},  {1546, RuleA3619, 9},
    {1547, RuleA3622, 9},  {1548, RuleA3623, 6},
    {1549, RuleA3624, 6},  {1550, RuleA3625, CFeatureCount(6).But(Font::Italic, 9)},
    {1551, RuleA3624, 6},  {1552, RuleA3627, 13},
};

extern constexpr CDiffTable RulesB1543To1552 = Rows;

}  // namespace Draveth::Rules
