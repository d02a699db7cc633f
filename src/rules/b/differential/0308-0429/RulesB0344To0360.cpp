#include "rules/b/differential/0308-0429/BroadPieces.h"

namespace Draveth::Rules {

DiffRule RuleA1047, RuleA1048, RuleA1049, RuleA1051, RuleA1053, RuleA1054, RuleA1059, RuleA1061, RuleA1062, RuleA1064,
    RuleA1066, RuleA1079;

// How far the bottom and the top lie apart at two columns, where rays up and down meet one piece.
void RuleB351(CDiffRun& run) {
    run.PushPair(OmnifontDistance);
    const auto lowerLeft = run.HitFromBottom(337_fx);
    const auto lowerRight = run.HitFromBottom(665_fx);
    if (lowerLeft && lowerRight && lowerLeft.SameContour(lowerRight))
        run.PushRatio(DeltaY(lowerRight, lowerLeft), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperLeft = run.HitFromTop(337_fx);
    const auto upperRight = run.HitFromTop(665_fx);
    if (upperLeft && upperRight && upperLeft.SameContour(upperRight))
        run.PushRatio(DeltaY(upperRight, upperLeft), run.PenWidth());
    else
        run.PushUndefined();
}

// In normal and italic type the number of broad pieces, the holes of the rightmost piece and the strokes that three
// rays from the left cross; the bays of the top and of the bottom.
void RuleB355(CDiffRun& run) {
    if (run.IsNormal() || run.IsItalic())
        PushBroadPieces(run, run.ContourAt(0));
    PushTopAndBottomNotches(run, run.Width());
    run.PushPair(Weights);
}

// Where the upward tip of the top, between the upper left and the lower right, lies from the left.
void RuleB358(CDiffRun& run) {
    run.PushPair(Weights + RasterFirstDistances);
    const auto lowerRight = run.Extreme(35);
    const auto upperLeft = run.Extreme(-170);
    const auto outline = Between(upperLeft, lowerRight);
    if (outline && outline.ConcavityPixel(-90, Bend::Right)) {
        if (const auto tip = outline.ConcavityPixel(-80, Bend::Right))
            run.PushRatio(run.FromInkLeft(tip), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// Slots 344, 345, 346, 347, 348, 349, 350, 352, 353, 354, 356, 357 and 360 have descriptions of their own, which ask
// what the rules of module A bound to them measure; they are bound so that the code is written once, and a change to
// one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {344, RuleA1047, 10}, {345, RuleA1048, 11},
    {346, RuleA1049, 11}, {347, RuleA1048, 11},  // the same as slot 345
    {348, RuleA1051, 7},  {349, RuleA1053, 7},
    {350, RuleA1054, 10}, {351, RuleB351, 3},
    {352, RuleA1059, 6},  {353, RuleA1061, 16},
    {354, RuleA1062, 6},  {355, RuleB355, CFeatureCount(6).But(Font::Normal, 9).But(Font::Italic, 9)},
    {356, RuleA1064, 9},  {357, RuleA1066, 5},
    {358, RuleB358, 8},   {359, {RasterDistance, ContourDistance, OmnifontPairScore}},
    {360, RuleA1079, 5},
};

extern constexpr CDiffTable RulesB0344To0360 = Rows;

}  // namespace Draveth::Rules
