#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

DiffRule RuleA3855, RuleA3856, RuleA3857, RuleA3859, RuleA3860, RuleA3863, RuleA3864, RuleA3865, RuleA3867, RuleA3868,
    RuleA3870, RuleA3872, RuleA3873, RuleA3876, RuleA3879;

// Of the bottom piece, how its left and right sides bend between rays at a quarter and nine tenths of its height, and
// where the bottom of its top lies against the middle of its base; and how low the image reaches below the line.
// Straight sides near the image's edges with a plain right side are the second reading.
void RuleB1677(CDiffRun& run) {
    CBottomPieceSides sides;
    if (SettlesByBottomPieceSides(run, sides))
        return;
    run.PushPair(DistancesThenWeights);
}

// Slots 1663, 1664, 1665, 1667, 1668, 1669, 1670, 1671, 1672, 1673, 1674, 1675, 1676, 1678 and 1679 have descriptions
// of their own, which ask what the rules of module A bound to them measure; they are bound so that the code is written
// once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1663, RuleA3855, 5},  {1664, RuleA3856, 9},
    {1665, RuleA3857, 5},  {1666, CPairBlock{OmnifontDistance, OmnifontPairScore, RasterDistance, RasterPairDistance}},
    {1667, RuleA3859, 5},  {1668, RuleA3860, 9},
    {1669, RuleA3863, 5},  {1670, RuleA3864, 13},
    {1671, RuleA3865, 11}, {1672, RuleA3867, 11},
    {1673, RuleA3868, 8},  {1674, RuleA3870, 5},
    {1675, RuleA3872, 11}, {1676, RuleA3873, 9},
    {1677, RuleB1677, 10}, {1678, RuleA3876, 11},
    {1679, RuleA3879, 11},
};

extern constexpr CDiffTable RulesB1663To1679 = Rows;

}  // namespace Draveth::Rules
