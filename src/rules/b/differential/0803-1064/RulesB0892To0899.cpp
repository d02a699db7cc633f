#include "rules/kit/DiffRun.h"
#include "rules/shared/RightStrokes.h"
#include "rules/shared/TopAndBottomLeftStrokes.h"
#include "rules/shared/TwoArmedTop.h"

namespace Draveth::Rules {

DiffRule RuleA2109;

namespace {

/// How much deeper the tip of the stroke that a ray from the left meets part way down points right than left; answers
/// true when a deep bay under the top right of that stroke settles for the first reading.
bool SettlesOnLeftStroke(CDiffRun& run, const CContourPixel& entry, const CContourPixel& exit) {
    if (const auto stroke = Between(exit, entry))
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right) - stroke.ConcavityDepth(180, Bend::Right),
                      run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto upperRight = Between(entry, run.Extreme(-80));
    if (upperRight && upperRight.ConcavityDepth(-90, Bend::Left) > Max(2_px, 512_fx * run.PenWidth())) {
        run.FirstWins();
        return true;
    }
    return false;
}

}  // namespace

// How much lower the right end of the top lies than its left end.
void RuleB893(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, topLeft), run.Width());
    run.PushPair(Weights);
}

// The corners of the top, the slope of its right end, the strokes that rays from the right and from the left meet and
// how the sides of the left stroke stand. A notch under a flat right end, a deep tip at the lower left over a flat
// bottom, and a middle stroke between level bays with sides of like slant settle the pair. Under five pixels high no
// score.
void RuleB895(CDiffRun& run) {
    MeasureTwoArmedTop(run);
}

// How far right the top's right end reaches past its left; outside italics the height of the top's left end, where
// shapes of the right strokes settle the pair; and the slants of the right side, from fitted sides or from the tips
// of strokes that rays from the right meet.
void RuleB897(CDiffRun& run) {
    if (!SettleOrPushRightStrokes(run))
        run.PushPair(WeightDifferences + OmnifontPairScore + Distances);
}

// How much deeper the stroke that a ray from the left meets points right than left, how far a high ray from the right
// meets the ink after it, and where the top's right end lies against the right of the lower half. A deep bay under
// the top right of the left stroke is the first reading.
void RuleB898(CDiffRun& run) {
    const CImageLine ray = run.RayFromLeft(614_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    if (SettlesOnLeftStroke(run, entry, exit))
        return;
    if (const auto upperRight = Between(run.HitFromRight(307_fx), exit))
        run.PushRatio(upperRight.ConcavityDepth(0, Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto topRight = run.Extreme(run.RightHalf(), -80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), -10);
    run.PushRatio(DeltaX(lowerRight, topRight), run.Width() - 1_px);
    run.PushRatio(DeltaY(topRight, lowerRight), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// The tips of two low strokes that rays from the left meet, when each lies on the piece of the top or of the bottom
// and is met at its own top or bottom. A high left tip over a low one that points both ways is the first reading,
// strokes that point only right the second.
void RuleB899(CDiffRun& run) {
    if (!SettleOrPushTopAndBottomLeftStrokes(run, true))
        run.PushPair({RasterDistance, ContourDistance, OmnifontPairScore, RasterWeight, ContourWeight});
}

// Slot 896 has a description of its own, which asks what the rule of module A bound to it measures; it is bound so that
// the code is written once, and a change to that rule changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {892, {OmnifontPairScore, OmnifontWeight, RasterWeight, OmnifontDistance, RasterDistance}},  // as slot 782
    {893, RuleB893, 5},
    {894, {FirstRasterWeight, SecondRasterWeight, FirstOmnifontWeight, SecondOmnifontWeight}},
    {895, RuleB895, 16},
    {896, RuleA2109, 9},
    {897, RuleB897, CFeatureCount(12).But(Font::Italic, 11).But(Font::Bold, 13)},
    {898, RuleB898, 11},
    {899, RuleB899, 11},
};
extern constexpr CDiffTable RulesB0892To0899 = Rows;

}  // namespace Draveth::Rules
