#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1656, RuleA1657, RuleA1658, RuleA1664, RuleA1667, RuleA1669, RuleA1670, RuleA1676, RuleA1677, RuleA1678,
    RuleA1679, RuleA1681, RuleA1683;

// The bay of the left side, in widths, and that of the bottom, in pens.
void RuleB677(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -130);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 130);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(run.BottomHalf(), -80);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Slots 668, 669, 670, 672, 673, 674, 675, 676, 678, 680, 681, 682, 683 and 684 have descriptions of their own, which
// ask what the rules of module A bound to them measure; they are bound so that the code is written once, and a change
// to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {668, RuleA1656, 11}, {669, RuleA1657, CFeatureCount(5).But(Font::Italic, 6)},
    {670, RuleA1658, 7},  {671, DistancesThenWeights},
    {672, RuleA1664, 6},  {673, RuleA1664, 6},
    {674, RuleA1667, 5},  {675, RuleA1669, 8},
    {676, RuleA1670, 14}, {677, RuleB677, 9},
    {678, RuleA1676, 9},  {679, {OmnifontPairScore, RasterDistance, FirstRasterWeight, SecondRasterWeight}},
    {680, RuleA1677, 5},  {681, RuleA1678, 7, Sight::Blind},
    {682, RuleA1679, 6},  {683, RuleA1681, CFeatureCount(0).But(Font::Normal, 6).But(Font::Italic, 6)},
    {684, RuleA1683, 7},
};

extern constexpr CDiffTable RulesB0668To0684 = Rows;

}  // namespace Draveth::Rules
