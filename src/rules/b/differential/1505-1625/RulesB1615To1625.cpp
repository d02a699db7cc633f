#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3727, RuleA3746, RuleA3755, RuleA3760, RuleA3762, RuleA3764, RuleA3765, RuleA3769, RuleA3770;
bool SettleOrPushLowStrokeAndLeftPiece(CDiffRun& run);

// How the upper half's upper left lies against the left half's top, and how far that top lies below the left half's
// upper right: well below on one piece with the left half's bottom is the second reading, level with a deep bay from
// above between them the first.
void RuleB1616(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftBottom = run.Extreme(run.LeftHalf(), 90);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftUpperRight = run.Extreme(run.LeftHalf(), -30);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    run.PushRatio(DeltaX(leftTop, upperLeft), pen);
    if (leftBottom.SameContour(leftTop) && DeltaY(leftTop, leftUpperRight) > 1536_fx * pen)
        return run.SecondWins();
    run.PushRatio(DeltaY(leftTop, leftUpperRight), pen);
    if (leftTop.Y() == leftUpperRight.Y()) {
        const auto top = Between(leftTop, leftUpperRight);
        if (top && top.MaxConcavityDepth(90) > pen)
            return run.FirstWins();
    }
    run.PushPair(DistancesThenWeights);
}

// How far the left part's top lies right of where a low ray leaves a stroke in the left half, a pen or more being the
// second reading but in italic type; and for a tall leftmost piece apart from the rightmost, how far its top lies
// right of its bottom: the opening of module A's 3752, with all the distances.
void RuleB1618(CDiffRun& run) {
    if (SettleOrPushLowStrokeAndLeftPiece(run))
        return;
    run.PushPair(DistancesThenWeights);
}

// All but two slots here take the steps of a rule of module A.
//
// Slots 1615, 1617, 1619, 1620, 1621, 1622, 1623, 1624 and 1625 have descriptions of their own, which ask what the
// rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1615, RuleA3746, 7},  {1616, RuleB1616, 10}, {1617, RuleA3727, 8}, {1618, RuleB1618, 9},
    {1619, RuleA3755, 13}, {1620, RuleA3760, 8},  {1621, RuleA3762, 5}, {1622, RuleA3764, 10},
    {1623, RuleA3765, 9},  {1624, RuleA3769, 14}, {1625, RuleA3770, 9},
};

extern constexpr CDiffTable RulesB1615To1625 = Rows;

}  // namespace Draveth::Rules
