#include "rules/a/differential/2385-2790/LowerLeftPiece.h"
#include "rules/shared/CornersAndEnds.h"

namespace Draveth::Rules {

// The holes of a tall top piece.
void RuleA2632(CDiffRun& run) {
    run.PushHolesIfTall(run.ContourAt(-90), 716_fx, 3_px);
    run.PushPair(DistancesThenWeights);
}

// Where the bottom of the left half lies against the lower left, and the top of the left half against the upper left.
void RuleA2633(CDiffRun& run) {
    PushHalfEndsAgainstSideEnds(run, SideOfEnds::Left, run.TopHalf());
    run.PushPair(Weights);
}

// A large piece at the lower left without holes is the first reading; otherwise the bay of its bottom.
void RuleA2634(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(135);
    const auto piece = ContourOf(lowerLeft);
    if (IsLargeWithoutHoles(run, piece))
        return run.FirstWins();
    run.PushNumber(ConcavityRatio(Between(run.Extreme(45), lowerLeft), -90, run.Height() - 1_px));
    run.PushPair(Weights);
}

// The room left of the bottom left and under the lower left.
void RuleA2636(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto bottomLeft = run.Extreme(100);
    const auto lowerLeft = run.Extreme(175);
    run.PushRatio(run.FromInkLeft(bottomLeft), run.Width());
    run.PushRatio(run.FromInkBottom(lowerLeft), run.Height());
}

// How much of its box the ink fills.
void RuleA2637(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushNumber(run.InkDensity());
}

// How much of its box the ink fills.
void RuleA2641(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushNumber(run.InkDensity());
}

// Whether the left side has no bay.
void RuleA2642(CDiffRun& run) {
    run.PushPair(WeightsWithoutContour);
    if (const auto leftSide = run.Outline(165, -165))
        run.PushFlag(leftSide.ConcavityDepth(0, Bend::Left) == 0_fx);
    else
        run.PushUndefined();
}

// How far the upper left piece keeps from the top left corner.
void RuleA2646(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    run.PushRatio(run.ContourAt(-135).DistanceToPoint(run.PointAt(0_fx, 0_fx)), run.PenWidth());
}

// The tip to the left of the upper left side.
void RuleA2647(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto leftSide = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 563_fx), 110), run.Extreme(-110));
    run.PushNumber(TipRatio(leftSide, 180, run.PenWidth()));
}

// The room left of the bottom of the left part.
void RuleA2649(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), 110)), run.Width());
}

// The number of pieces longer than three fifths of the height, and the holes of a tall top piece.
void RuleA2651(CDiffRun& run) {
    run.PushCount(run.CountContours(run.Height() * 614_fx));
    run.PushHolesIfTall(run.ContourAt(-90), 716_fx, 3_px);
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2631, DistancesThenWeights},
    {2632, RuleA2632, 8},
    {2633, RuleA2633, 8},
    {2634, RuleA2634, 5},
    {2635, DistancesThenOwnRaster},
    {2636, RuleA2636, 9},
    {2637, RuleA2637, 7},
    {2638, DistancesThenOwnRaster},
    {2639, DistancesThenEachWeightButSecondRaster},
    {2640, DistancesThenOwnRaster},
    {2641, RuleA2641, 8},
    {2642, RuleA2642, 4},
    {2643, DistancesThenEachWeightButSecondRaster},
    {2644, DistancesThenEachWeightButFirstRaster},
    {2645, DistancesThenEachWeightButFirstRaster},
    {2646, RuleA2646, 11},
    {2647, RuleA2647, 7},
    {2648, DistancesThenWeights},
    {2649, RuleA2649, 6},
    {2650, DistancesThenWeights},
    {2651, RuleA2651, 6},
    {2652, RuleA2651, 6},
};
extern constexpr CDiffTable RulesA2631To2652 = Rows;

}  // namespace Draveth::Rules
