#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA641, RuleA642, RuleA644, RuleA646, RuleA647, RuleA649, RuleA655, RuleA656, RuleA658, RuleA660;
CContourPixel PushRightCornersAndLowStroke(CDiffRun& run);

// The height of the right side, the proportions, the descent, the height of a tall left side and of the right side in
// pens.
void RuleB120(CDiffRun& run) {
    const auto topRight = run.Extreme(-10);
    const auto bottomRight = run.Extreme(10);
    const auto bottom = run.Extreme(100);
    run.PushRatio(DeltaY(bottomRight, topRight), run.Height());
    run.PushRatio(run.Width(), run.Height());
    run.PushRatio(-run.AboveBase(bottom), run.Height());

    const auto leftSide = Between(run.Extreme(100), run.Extreme(-100));
    if (leftSide && BoxHeight(leftSide) > 870_fx * run.Height()) {
        const CFixedNumber pen = run.PenWidth();
        run.PushRatio(DeltaY(leftSide.ExtremePixel(20), leftSide.ExtremePixel(-20)), pen);
    } else {
        run.PushUndefined();
    }

    const CFixedNumber pen = run.PenWidth();
    run.PushRatio(DeltaY(run.Extreme(20), run.Extreme(-20)), pen);
    run.PushPair(CPairBlock{OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance} + WeightDifferences);
}

// Where the upper right corner lies against the top of the right half, down and across, in heights.
void RuleB121(CDiffRun& run) {
    const auto top = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, top), run.Height());
    run.PushRatio(DeltaX(topRight, top), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The corners of the right side, the direction of the top, and the tips of the stroke that a ray from the lower left
// meets, as module A's rule of slot 657 begins.
void RuleB124(CDiffRun& run) {
    PushRightCornersAndLowStroke(run);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {112, RuleA641, 4, Sight::Blind},
    {113, RuleA642, 5},
    {114, RuleA644, 11},
    {115, {OmnifontPairScore, OmnifontWeight, RasterWeight, RasterPairDistance}},
    {116, RuleA646, 11},
    {117, RuleA647, 10},
    {118, RuleA649, 8},
    {119, Weights},
    {120, RuleB120, 12},
    {121, RuleB121, 9},
    {122, RuleA655, 9},
    {123, RuleA656, 7},
    {124, RuleB124, 14},
    {125, RuleA658, 7},
    {126, RuleA660, 13},
};

extern constexpr CDiffTable RulesB0112To0126 = Rows;

}  // namespace Draveth::Rules
