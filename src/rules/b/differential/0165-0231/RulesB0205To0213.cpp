#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA790, RuleA793, RuleA794, RuleA795, RuleA797, RuleA798, RuleA799;

// Only in characters more than eleven pixels high: a foot at the lower left whose sides both reach out past the stem
// above it is the second reading, and so is a top at the left no higher than the top. Otherwise the corners at the top
// and whether the stem is free of a bay.
void RuleB206(CDiffRun& run) {
    if (run.Height() <= 11_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const auto stemLeft = run.HitFromLeft(819_fx);
    const auto stemRight = run.ExitFromLeft(819_fx);
    const auto top = run.Extreme(-100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto topRight = run.Extreme(-60);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (!stemLeft || !stemRight) {
        run.PushUndefined(4);
        return run.PushPair(DistancesThenWeights);
    }
    const CImageRect rect = run.ImageRect();
    const CImageRect foot = CImageRect::FromPoints(rect.LeftSide().PointAt(921_fx), rect.BottomRight());
    const auto footLeft = run.Extreme(foot, 150);
    const auto footRight = run.Extreme(foot, 30);
    const CFixedNumber leftReach = DeltaX(stemLeft, footLeft);
    const CFixedNumber rightReach = DeltaX(footRight, stemRight);
    const CFixedNumber reach = Min(768_fx * pen, 2_px);
    if (leftReach >= reach && rightReach >= reach)
        return run.SecondWins();
    if (leftReach + rightReach > 1_px) {
        run.PushUndefined(4);
        return run.PushPair(DistancesThenWeights);
    }
    if (DeltaY(topLeft, top) <= 1_px)
        return run.SecondWins();
    run.PushRatio(DeltaY(topLeft, top), run.Width());
    run.PushRatio(DeltaX(topRight, top), run.Width());
    run.PushRatio(DeltaY(top, topRight), pen);
    if (const auto stem = Between(stemLeft, top))
        run.PushFlag(stem.ConcavityDepth(-90, Bend::Left) == 0_fx);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Outside bold and italic type: the direction from the upper left corner to the top at the right.
void RuleB210(CDiffRun& run) {
    if (run.IsBold() || run.IsItalic())
        return run.NoScore();
    const auto topRight = run.Extreme(-80);
    const auto topLeft = run.Extreme(run.TopHalf(), -150);
    run.PushDirection(topLeft, topRight);
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {205, RuleA790, 10},
    {206, RuleB206, 11},
    {207, RuleA793, CFeatureCount(10).But(Font::Italic, 0).But(Font::Bold, 7)},
    {208, RuleA794, 8},
    {209, RuleA795, 8},
    {210, RuleB210, CFeatureCount(8).But(Font::Bold, 0).But(Font::Italic, 0)},
    {211, RuleA797, 8},
    {212, RuleA798, 8},
    {213, RuleA799, 6},
};

extern constexpr CDiffTable RulesB0205To0213 = Rows;

}  // namespace Draveth::Rules
