#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2593;
DiffRule RuleA2596;
DiffRule RuleA2597;
DiffRule RuleA2605;

// The holes of a tall upper right piece, and the bay from the right between the upper and the lower right.
void RuleB1108(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    run.PushHolesIfTall(ContourOf(upperRight), 716_fx, 3_px);
    run.PushNumber(ConcavityRatio(Between(upperRight, run.Extreme(45)), 180, run.Width()));
    run.PushPair(Weights);
}

// How far the lower right lies below the base line and below the lower left; a notch deeper than a pixel right of the
// middle of a bottom that does not fall to the right is the second reading.
void RuleB1112(CDiffRun& run) {
    const CFixedNumber height = run.Height();
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(Pixels(CPlace(lowerRight).Y() - run.BaseRow()), height);
    run.PushRatio(DeltaY(lowerRight, lowerLeft), height);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom) {
        const auto notch = bottom.ConcavityPixel(-90, Bend::Left);
        if (notch && DeltaX(notch, run.Center()) > 0_fx && bottom.ConcavityDepth(-90, Bend::Left) > 1024_fx &&
            DeltaY(lowerRight, lowerLeft) <= 0_fx)
            return run.SecondWins();
    }
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1105, CPairBlock{RasterDistance, ContourDistance, OmnifontDistance, OmnifontPairScore, FirstContourWeight,
                      SecondContourWeight}},
    {1106, {RasterDistance, OmnifontDistance, OmnifontPairScore}},
    {1107, RuleA2593, 11},
    {1108, RuleB1108, 6},
    {1109, RuleA2596, 10},
    {1110, RuleA2597, 8},
    {1111, RuleA2605, 9},
    {1112, RuleB1112, 9},
    {1113, DistancesThenWeightsWithoutContour},
};
extern constexpr CDiffTable RulesB1105To1113 = Rows;

}  // namespace Draveth::Rules
