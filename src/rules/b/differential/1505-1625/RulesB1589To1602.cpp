#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPiece.h"

namespace Draveth::Rules {

DiffRule RuleA3690, RuleA3702, RuleA3703, RuleA3704, RuleA3705, RuleA3706, RuleA3707, RuleA3710, RuleA3711, RuleA3715,
    RuleA3716, RuleA3721, RuleA3723;

// How many pieces there are; for a top piece apart from the bottom, how many pieces there are again and its dents when
// there are two; and how many strokes a ray just below the top crosses: the opening of module A's 3722.
void RuleB1601(CDiffRun& run) {
    run.PushCount(run.CountContours(3_px));
    PushTopPieceDentsAndCrossings(run, -95);
    run.PushPair(DistancesThenWeights);
}

// All but one slot here take the steps of a rule of module A.
//
// Slots 1589, 1590, 1591, 1592, 1593, 1594, 1595, 1596, 1597, 1598, 1599, 1600 and 1602 have descriptions of their own,
// which ask what the rules of module A bound to them measure; they are bound so that the code is written once, and a
// change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1589, RuleA3702, 8}, {1590, RuleA3703, 5},  {1591, RuleA3704, 5},  {1592, RuleA3705, 5},  {1593, RuleA3706, 9},
    {1594, RuleA3707, 6}, {1595, RuleA3690, 8},  {1596, RuleA3710, 7},  {1597, RuleA3711, 7},  {1598, RuleA3715, 8},
    {1599, RuleA3716, 8}, {1600, RuleA3721, 11}, {1601, RuleB1601, 11}, {1602, RuleA3723, 11},
};

extern constexpr CDiffTable RulesB1589To1602 = Rows;

}  // namespace Draveth::Rules
