#include "rules/kit/DiffRun.h"
#include "rules/shared/InnerSides.h"
#include "rules/shared/SideSags.h"

namespace Draveth::Rules {

DiffRule RuleA1737, RuleA1738, RuleA1743, RuleA1748, RuleA1749, RuleA1752, RuleA1756;

// The deepest notch in the bottom, and the strokes crossed straight across the middle.
void RuleB715(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushPair(Weights);
}

// How straight and plain the two inner sides between the upper strokes are and how low the stroke joining them lies;
// a straight side over a low join, or two plain sides, is the first reading.
void RuleB716(CDiffRun& run) {
    if (!SettleOrPushInnerSidesAndJoin(run))
        run.PushPair(DistancesThenWeights);
}

// The sag of the left half's left side, and against the right half's right side, and the dent of the lower part
// between the strokes met low on each side, in pens.
void RuleB717(CDiffRun& run) {
    PushSideSagsAndLowerDent(run);
    run.PushPair(DistancesThenWeights);
}

// The bays and dents of the right side of the upper right and of the left side of the upper left, in pens.
void RuleB720(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect upperRight =
        CImageRect::FromPoints(rect.PointAtFraction(512_fx, 337_fx), rect.RightSide().PointAt(512_fx));
    const auto rightTop = run.Extreme(upperRight, -45);
    const auto rightBottom = run.Extreme(run.RightHalf(), 85);
    const CImageRect upperLeft =
        CImageRect::FromPoints(rect.LeftSide().PointAt(337_fx), rect.PointAtFraction(512_fx, 512_fx));
    const auto leftTop = run.Extreme(upperLeft, -135);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 95);
    const auto rightSide = Between(rightTop, rightBottom);
    if (rightSide) {
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.PenWidth());
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto leftSide = Between(leftBottom, leftTop);
    if (leftSide) {
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.PenWidth());
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The bay from below in the top, in heights.
void RuleB724(CDiffRun& run) {
    const auto top = Between(run.Extreme(-120), run.Extreme(-60));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far below the top the top's stretch reaches furthest down and right, in heights.
void RuleB726(CDiffRun& run) {
    run.PushPair({OmnifontDistance, RasterDistance, OmnifontPairScore});
    const auto upperRight = run.Extreme(-50);
    const auto upperLeft = run.Extreme(-130);
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(FromTop(run.ImageRect(), top.ExtremePixel(43)), run.Height());
    else
        run.PushUndefined();
}

// Slots 718, 719, 721, 722, 723, 725 and 727 have descriptions of their own, which ask what the rules of module A bound
// to them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {715, RuleB715, 6},   {716, RuleB716, 12}, {717, RuleB717, 10},
    {718, RuleA1737, 6},  {719, RuleA1738, 6}, {720, RuleB720, 8},
    {721, RuleA1743, 12}, {722, RuleA1748, 5}, {723, RuleA1749, CFeatureCount(8).But(Font::Printer, 0)},
    {724, RuleB724, 5},   {725, RuleA1752, 8}, {726, RuleB726, 4},
    {727, RuleA1756, 5},
};

extern constexpr CDiffTable RulesB0715To0727 = Rows;

}  // namespace Draveth::Rules
