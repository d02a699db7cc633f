#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2962, RuleA2964, RuleA2967, RuleA2968, RuleA2969, RuleA2972;
void PushMiddleStrokeAndRightDents(CDiffRun& run);
bool SettlesOrPushesSidesOrPieceAcross(CDiffRun& run);
void PushRightHalfBulgeAndStrokes(CDiffRun& run);
void PushBowlAndRightStroke(CDiffRun& run, const CSingleContourPart& side, bool farStrokeOnly);

// How many strokes cross above the middle of a stroke met from the right, the dent of a tall right piece apart from
// the left, or for one piece that of the right side: the opening of module A's 2957.
void RuleB1229(CDiffRun& run) {
    PushMiddleStrokeAndRightDents(run);
    run.PushPair(Weights);
}

// The hull and the dip of a shallow bottom toward the lower left and the bulge of the right half, in pens; how far a
// ray from the right meets ink inside the lower right, and how the right half's top lies from the top's right end, in
// heights.
void RuleB1230(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto lowTop = run.Extreme(run.BottomHalf(), -80);
    const auto lowerLeft = run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(614_fx), rect.BottomRight()), 135);
    const auto bottom = Between(lowTop, lowerLeft);
    if (bottom && bottom.MaxConcavityDepth(-90) < run.Height() * 512_fx) {
        run.PushRatio(bottom.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    PushRightHalfBulgeAndStrokes(run);
    run.PushPair(DistancesThenWeights);
}

// For the right side from the top half to the bottom half: the mouth of a deep bay, in pens; how near a stroke met
// from the right comes, in pens, and when it comes close, how far the nearest place lies from the middle row, in the
// stroke's heights.
void RuleB1231(CDiffRun& run) {
    const auto side = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45));
    if (!side)
        run.PushUndefined(3);
    else
        PushBowlAndRightStroke(run, side, false);
    run.PushPair(DistancesThenWeights);
}

// A right piece apart from the left may settle the pair by its shape; else the dents of its sides, or for one piece a
// piece across the lower right: the opening of module A's 2961.
void RuleB1232(CDiffRun& run) {
    if (SettlesOrPushesSidesOrPieceAcross(run))
        return;
    run.PushPair(ScoreThenDistances);
}

// Slots 1234, 1235, 1238, 1239, 1240 and 1241 have descriptions of their own, which ask what the rules of module A
// bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1229, RuleB1229, 7},
    {1230, RuleB1230, 12},
    {1231, RuleB1231, 10},
    {1232, RuleB1232, 9},
    {1233, CPairBlock{ContourDistance, OmnifontPairScore}},
    {1234, RuleA2962, 6},
    {1235, RuleA2964, 8},
    {1236, RasterAndPairScore},                 // module B's 48 and 148, module A's 2974 and 4027
    {1237, {RasterDistance, ContourDistance}},  // module B's 943
    {1238, RuleA2967, 9},
    {1239, RuleA2968, 9},
    {1240, RuleA2969, 8},
    {1241, RuleA2972, 8},
    {1242, OmnifontPairScore},  // module B's 362
    {1243, WithoutContour(Weights)},
};

extern constexpr CDiffTable RulesB1229To1243 = Rows;

}  // namespace Draveth::Rules
