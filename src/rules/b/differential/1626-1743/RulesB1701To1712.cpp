#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3938, RuleA3940, RuleA3948, RuleA3950, RuleA3952, RuleA3957, RuleA3961;

// The bay from below between the tops of the left and right halves, in its width, and how far apart they lie.
void RuleB1704(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.MaxConcavityDepth(90), BoxWidth(top) + 1_px);
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
    run.PushPair(DistancesThenWeights);
}

// A low upper left piece apart from the bottommost one is the second reading. Otherwise the rise from the upper left to
// the upper right, the bay from below between them, and the bay seen slantwise from the lower right in the left side up
// to the upper left.
void RuleB1707(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto bottommost = run.Extreme(90);
    const CConnectedContour piece = ContourOf(upperLeft);
    if (!upperLeft.SameContour(bottommost) && run.IsLower(piece, 307_fx))
        return run.SecondWins();
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    run.PushRatio(DeltaY(upperRight, upperLeft), run.Width());
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.MaxConcavityDepth(90), BoxWidth(top) + 1_px);
    else
        run.PushUndefined();
    if (const auto leftSide = Between(run.Extreme(run.TopHalf(), 120), upperLeft))
        run.PushRatio(leftSide.MaxConcavityDepth(135), BoxHeight(leftSide) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The number of pieces longer than a tenth of the width.
void RuleB1709(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(run.CountContours(102_fx * run.Width()));
}

// Slots 1701, 1702, 1703, 1705, 1706, 1708 and 1711 have descriptions of their own, which ask what the rules of module
// A bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1701, RuleA3938, 12},
    {1702, RuleA3940, 9},
    {1703, RuleA3948, 14},
    {1704, RuleB1704, 9},
    {1705, RuleA3950, 10},
    {1706, RuleA3952, 7},
    {1707, RuleB1707, 10},
    {1708, RuleA3957, 4, Sight::Blind},
    {1709, RuleB1709, 8},
    {1710, CPairBlock{OmnifontPairScore, RasterWeight, ContourWeight, RasterDistance, ContourDistance}},
    {1711, RuleA3961, 5},
    {1712, DistancesThenWeightsWithoutContour},
};

extern constexpr CDiffTable RulesB1701To1712 = Rows;

}  // namespace Draveth::Rules
