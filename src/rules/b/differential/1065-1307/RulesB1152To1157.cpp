#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2745;
DiffRule RuleA2750;
DiffRule RuleA2751;
DiffRule RuleA2756;
DiffRule RuleA2758;

// The bay from the left in the left side of the upper part, and the holes of a tall upper left piece.
void RuleB1156(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    const auto lowerUpperLeft = run.Extreme(run.BottomHalf(), -150);
    const auto leftSide = Between(lowerUpperLeft, upperLeft);
    const auto piece = ContourOf(upperLeft);
    run.PushNumber(BayRatio(leftSide, 0, run.Width()));
    run.PushHolesIfTall(piece, 716_fx, 3_px);
    run.PushPair(DistancesThenWeights);
}

// Slots 1152, 1153, 1154, 1155 and 1157 have descriptions of their own, which ask what the rules of module A bound to
// them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {1152, RuleA2745, 8}, {1153, RuleA2750, 11}, {1154, RuleA2751, 8},
    {1155, RuleA2756, 7}, {1156, RuleB1156, 9},  {1157, RuleA2758, CFeatureCount(6).But(Font::Italic, 0)},
};
extern constexpr CDiffTable RulesB1152To1157 = Rows;

}  // namespace Draveth::Rules
