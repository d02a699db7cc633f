#include "rules/b/differential/0308-0429/BroadPieces.h"

namespace Draveth::Rules {

DiffRule RuleA1010, RuleA1015, RuleA1016, RuleA1018, RuleA1023, RuleA1024, RuleA1025, RuleA1028, RuleA1030, RuleA1032,
    RuleA1034, RuleA1035, RuleA1039;

// The pen against the height of a single broad piece; outside bold type the number of broad pieces, the holes of the
// leftmost piece and the strokes that three rays from the left cross; the bays of the top and of the bottom.
void RuleB337(CDiffRun& run) {
    if (run.CountContours(run.Width() * 512_fx) == 1)
        run.PushRatio(run.PenWidth(), run.Height());
    else
        run.PushUndefined();
    if (!run.IsBold())
        PushBroadPieces(run, run.ContourAt(180));
    const auto [top, bottom] = PushTopAndBottomNotches(run, run.Height() - 1_px);
    if (top && bottom)
        run.PushRatio(top.MaxConcavityDepth(90) + bottom.MaxConcavityDepth(-90), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// A bay in the right side between the corners.
void RuleB340(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(-45), run.Extreme(45)))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How far the upper left lies below and left of the top left.
void RuleB342(CDiffRun& run) {
    const CPlace upperLeft = run.Extreme(-170);
    const CPlace topLeft = run.Extreme(-100);
    run.PushRatio(DeltaY(upperLeft, topLeft), run.Height() - 1_px);
    run.PushRatio(DeltaX(topLeft, upperLeft), run.Height() - 1_px);
    run.PushPair(Weights);
}

// Slots 326, 327, 328, 330, 331, 332, 333, 334, 335, 336, 338, 339 and 341 have descriptions of their own, which ask
// what the rules of module A bound to them measure; they are bound so that the code is written once, and a change to
// one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {326, RuleA1015, 6},
    {327, RuleA1016, 10},
    {328, RuleA1018, 6},
    {329, {RasterDistance, ContourDistance, OmnifontDistance}},
    {330, RuleA1023, 7},
    {331, RuleA1024, 5},
    {332, RuleA1025, CFeatureCount(10).But(Font::Italic, 11)},
    {333, RuleA1028, 9},
    {334, RuleA1030, 7},
    {335, RuleA1010, 5},
    {336, RuleA1032, 16},
    {337, RuleB337, CFeatureCount(14).But(Font::Bold, 11)},
    {338, RuleA1034, 9},
    {339, RuleA1035, 8},
    {340, RuleB340, 8},
    {341, RuleA1039, 9},
    {342, RuleB342, 6},
};

extern constexpr CDiffTable RulesB0326To0342 = Rows;

}  // namespace Draveth::Rules
