#include "rules/b/differential/0012-0111/OpenSides.h"

namespace Draveth::Rules {

DiffRule RuleA481, RuleA482, RuleA483, RuleA485, RuleA488;

// How dented the lower left piece is, bays round it, the roundness of both sides and a notch in the base. One side
// with a real bay, opposite one that is smoothly rounded, is the first reading.
void RuleB034(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(130);
    const auto upperLeft = run.Extreme(-130);
    const auto piece = ContourOf(lowerLeft);
    run.PushRatio(piece.HullDeviation(819_fx), run.Height() - 1_px);

    const auto allRound = Between(lowerLeft.Next(1), lowerLeft);
    if (allRound)
        run.PushRatio(allRound.ConcavityDepth(0, Bend::Left) + allRound.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();

    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto upperRight = run.Extreme(-50);
    const auto lowerRight = run.Extreme(50);
    const auto rightSide = Between(upperRight, lowerRight);
    if (SettleByOpenSide(run, leftSide, rightSide))
        return;

    run.PushNumber(ConcavityRatio(Between(lowerRight, lowerLeft), 90, run.Height()));
    run.PushPair(DistancesThenWeights);
}

// Slots 30, 32, 33, 35 and 36 have descriptions of their own, which ask what the rules of module A bound to them
// measure; they are bound so that the code is written once, and a change to one of those rules changes the slot here as
// well.
constexpr CDiffSlot Rows[] = {
    {30, RuleA481, 11}, {31, Distances + OmnifontPairScore},
    {32, RuleA482, 8},  {33, RuleA483, 11},
    {34, RuleB034, 11}, {35, RuleA485, CFeatureCount(9).But(Font::Italic, 12).But(Font::Bold, 12)},
    {36, RuleA488, 12},
};

extern constexpr CDiffTable RulesB0030To0036 = Rows;

}  // namespace Draveth::Rules
