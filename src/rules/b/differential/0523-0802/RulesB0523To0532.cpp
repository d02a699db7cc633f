#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1345, RuleA1348, RuleA1349, RuleA1352, RuleA1353, RuleA1360;

namespace {

/// Each reading's omnifont and contour weights, then the raster, contour and omnifont distances and the pair score.
constexpr CPairBlock OwnWeightsThenDistancesThenScore = {FirstOmnifontWeight, SecondOmnifontWeight, FirstContourWeight,
                                                         SecondContourWeight, RasterDistance,       ContourDistance,
                                                         OmnifontDistance,    OmnifontPairScore};

}  // namespace

// How far the upper corners lie below the top, and how far a low ray's stroke left of the middle reaches beyond the
// lower left, in pens.
void RuleB524(CDiffRun& run) {
    const auto lowHit = run.HitFromLeft(675_fx);
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    const auto topmost = run.Extreme(-90);
    run.PushRatio(DeltaY(leftOfTop, topmost), run.PenWidth());
    const auto rightOfTop = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(rightOfTop, topmost), run.PenWidth());
    if (lowHit && CPlace(lowHit).X() < run.Center().X()) {
        const auto lowerLeft = run.Extreme(run.BottomHalf(), 135);
        run.PushRatio(DeltaX(lowHit, lowerLeft), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// How far right the ink of the bottom strip lies against the strip above it, and the bays of a low stroke, in widths.
void RuleB527(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    if (run.Height() > 10_px) {
        const auto lowCentre =
            run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(716_fx), rect.RightSide().PointAt(870_fx)));
        const auto bottomCentre =
            run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(870_fx), rect.BottomRight()));
        run.PushRatio(DeltaX(bottomCentre, lowCentre), run.Width());
    } else {
        run.PushUndefined();
    }
    const auto lowHit = run.HitFromLeft(819_fx);
    const auto lowExit = run.ExitFromLeft(819_fx);
    const auto lowStroke = Between(lowExit, lowHit);
    if (lowStroke)
        run.PushRatio(lowStroke.MaxConcavityDepth(0) - lowStroke.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How many outer contours are longer than 4 pixels.
void RuleB531(CDiffRun& run) {
    run.PushCount(run.CountContours(4_px));
    run.PushPair(Weights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {523, RuleA1345, 10}, {524, RuleB524, 10},  {525, RuleA1348, 9}, {526, RuleA1349, 9},
    {527, RuleB527, 9},   {528, RuleA1352, 8},  {529, RuleA1353, 6}, {530, OwnWeightsThenDistancesThenScore},
    {531, RuleB531, 5},   {532, RuleA1360, 11},
};

extern constexpr CDiffTable RulesB0523To0532 = Rows;

}  // namespace Draveth::Rules
