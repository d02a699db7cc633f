#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3662, RuleA3665, RuleA3666, RuleA3667, RuleA3669, RuleA3675, RuleA3677, RuleA3678, RuleA3679;
void PushBottomPieceShallowBays(CDiffRun& run);

// For a bottom piece apart from the top, its shallow bays from below on its upper side and from above on its lower
// side, in pens: the opening of module A's 3671.
void RuleB1570(CDiffRun& run) {
    PushBottomPieceShallowBays(run);
    run.PushPair(DistancesPairDistanceThenWeights);
}

// All but one slot here take the steps of a rule of module A; 1567 and 1571 the same one.
//
// Slots 1565, 1566, 1567, 1568, 1569, 1571, 1572, 1573, 1574 and 1575 have descriptions of their own, which ask what
// the rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1565, RuleA3662, 9}, {1566, RuleA3665, 5}, {1567, RuleA3666, 11}, {1568, RuleA3667, 5},
    {1569, RuleA3669, 8}, {1570, RuleB1570, 9}, {1571, RuleA3666, 11}, {1572, RuleA3675, 8},
    {1573, RuleA3677, 9}, {1574, RuleA3678, 9}, {1575, RuleA3679, 11},
};

extern constexpr CDiffTable RulesB1565To1575 = Rows;

}  // namespace Draveth::Rules
