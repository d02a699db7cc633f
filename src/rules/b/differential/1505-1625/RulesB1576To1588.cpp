#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3678, RuleA3682, RuleA3683, RuleA3685, RuleA3686, RuleA3687, RuleA3688, RuleA3689, RuleA3690, RuleA3691,
    RuleA3699, RuleA3701;
void PushLowTopPieceReach(CDiffRun& run);

// For a low top piece apart from the bottom, how far it reaches along a steep diagonal against across it: the opening
// of module A's 3700, with the distances and the pair score alone.
void RuleB1587(CDiffRun& run) {
    PushLowTopPieceReach(run);
    run.PushPair(DistancesThenScore);
}

// All but one slot here take the steps of a rule of module A.
//
// Slots 1576, 1577, 1578, 1579, 1580, 1581, 1582, 1583, 1584, 1585, 1586 and 1588 have descriptions of their own, which
// ask what the rules of module A bound to them measure; they are bound so that the code is written once, and a change
// to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1576, RuleA3682, 7},
    {1577, RuleA3683, 9},
    {1578, RuleA3678, 9},
    {1579, RuleA3685, 4, Sight::Blind},
    {1580, RuleA3686, CFeatureCount(9).But(Font::Bold, 10)},
    {1581, RuleA3687, 9},
    {1582, RuleA3688, CFeatureCount(7).But(Font::Italic, 0)},
    {1583, RuleA3689, 6},
    {1584, RuleA3690, 8},
    {1585, RuleA3691, 6},
    {1586, RuleA3699, 9},
    {1587, RuleB1587, 5},
    {1588, RuleA3701, 12},
};

extern constexpr CDiffTable RulesB1576To1588 = Rows;

}  // namespace Draveth::Rules
