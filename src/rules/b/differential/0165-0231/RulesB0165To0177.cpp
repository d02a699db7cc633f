#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA729, RuleA732, RuleA733, RuleA735, RuleA738, RuleA742, RuleA743;

// The sag of the upper right, the line's letters against the height, and the middle's place on the line.
void RuleB166(CDiffRun& run) {
    run.PushNumber(SagRatio(run.Outline(-45, 45), run.Width()));
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushNumber(run.MiddleAboveBase());
    run.PushPair(DistancesThenWeights);
}

// A bay in the right side, and the line's letters against the height.
void RuleB169(CDiffRun& run) {
    const CImageRect right = run.RightHalf();
    const auto rightSide = Between(run.Extreme(right, -80), run.Extreme(right, 80));
    run.PushNumber(ConcavityRatio(rightSide, 180, run.Width() - 1_px));
    run.PushRatio(run.LetterHeight(), run.Height() - 1_px);
    run.PushPair(Weights);
}

// A bay in the left side, and the line's letters against the height.
void RuleB171(CDiffRun& run) {
    const CImageRect left = run.LeftHalf();
    const auto leftSide = Between(run.Extreme(left, 100), run.Extreme(left, -100));
    run.PushNumber(ConcavityRatio(leftSide, 0, run.Height()));
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The levels of the bottom and the top against the base line, and the line's letters against the height.
void RuleB172(CDiffRun& run) {
    run.PushRatio(run.AboveBase(run.Extreme(90)), run.LetterHeight());
    run.PushRatio(run.LetterHeight(), run.Height() - 1_px);
    run.PushRatio(run.AboveBase(run.Extreme(-90)), run.LetterHeight());
    run.PushPair({OmnifontDistance, ContourDistance, OmnifontPairScore, OmnifontWeight, ContourWeight});
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {165, RuleA729, 8},
    {166, RuleB166, 10},
    {167, RuleA732, 8},
    {168, RuleA733, 5},
    {169, RuleB169, 6},
    {170, RuleA735, 8},
    {171, RuleB171, 9},
    {172, RuleB172, 8},
    {173, RuleA738, 5},
    // each reading's raster and contour weights, its omnifont weight, then the pair score and the contour distance
    {174,
     {FirstRasterWeight, SecondRasterWeight, FirstContourWeight, SecondContourWeight, FirstOmnifontWeight,
      SecondOmnifontWeight, OmnifontPairScore, ContourDistance}},
    {175, RuleA742, CFeatureCount(6).But(Font::Bold, 9)},
    {176, RuleA743, 9},
    {177, CPairBlock()},
};

extern constexpr CDiffTable RulesB0165To0177 = Rows;

}  // namespace Draveth::Rules
