#include "rules/kit/DiffRun.h"
#include "rules/shared/DiagonalHulls.h"

namespace Draveth::Rules {

DiffRule RuleA1534, RuleA1537, RuleA1541, RuleA1546, RuleA1547, RuleA1548, RuleA1557;

namespace {

/// The distances, the pair score, each reading's omnifont weight and the raster weight difference.
constexpr CPairBlock DistancesThenOwnOmnifont =
    Distances + CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, RasterWeight};
/// The contour distance, the pair score, and each reading's raster and contour weights.
constexpr CPairBlock ContourDistanceThenEachWeight = {ContourDistance,    OmnifontPairScore,  FirstRasterWeight,
                                                      SecondRasterWeight, FirstContourWeight, SecondContourWeight};
/// The omnifont and contour distances, then the pair score and each reading's weights.
constexpr CPairBlock OmnifontContourThenEachWeight = CPairBlock{OmnifontDistance, ContourDistance} + EachWeight;

}  // namespace

// Where a ray down the middle first meets ink, in heights, and how often a ray near the top crosses the strokes. A
// small piece met there, close to the top and apart from the upper right, is the first reading.
void RuleB606(CDiffRun& run) {
    run.PushPair(DistancesThenOwnOmnifont);
    const CImageRect rect = run.ImageRect();
    const auto upperRight =
        run.Extreme(RectBetween(rect.PointAtFraction(0_fx, 0_fx), rect.PointAtFraction(1024_fx, 307_fx)), -80);
    const auto topHit = run.HitFromTop(512_fx);
    if (topHit)
        run.PushRatio(FromTop(rect, topHit), run.Height());
    else
        run.PushUndefined();
    if (topHit && !topHit.SameContour(upperRight)) {
        const auto piece = ContourOf(topHit);
        if (ContourWidth(piece) < 307_fx * run.Width() && ContourHeight(piece) < 307_fx * run.Width() &&
            FromTop(rect, topHit) < 204_fx * run.Height())
            return run.FirstWins();
    }
    run.PushCount(run.RayCrossings(run.RayFromLeft(102_fx)));
}

// The proportions of the contour at the top; for one piece, how it keeps to its hull and how its top arc bends; for
// two, whether the upper one is a wide, low, flat bar and how its top bends. Then how far apart the upper extremes
// lie and the top of a narrow piece at the upper right. A ray down the middle that leaves ink below the centre is the
// first reading.
void RuleB610(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto contour = ContourOf(top);
    run.PushRatio(ContourHeight(contour) + 1024_fx, ContourWidth(contour) + 1024_fx);
    const auto arc = Between(contour.ExtremePixel(-170), contour.ExtremePixel(-10));
    if (top.SameContour(bottom)) {
        const auto exit = run.ExitFromTop(512_fx);
        if (exit) {
            if (CPlace(exit).Y() > CPlace(run.Center()).Y())
                return run.FirstWins();
            if (!exit.SameContour(top))
                run.PushRatio(contour.HullDeviation(), run.Width());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
        if (arc) {
            if (arc.MaxConcavityDepth(90) < 204_fx * run.Height())
                run.PushRatio(arc.ChordDeviationNeg(), BoxWidth(arc) + 1024_fx);
            else
                run.PushRatio(arc.MaxConcavityDepth(90), run.Height());
        } else {
            run.PushUndefined();
        }
        run.PushUndefined(2);
    } else {
        run.PushUndefined(2);
        if (arc) {
            if (ContourWidth(contour) > 409_fx * run.Width() && ContourHeight(contour) < 256_fx * run.Height() &&
                arc.ChordDeviationNeg() <= 1024_fx)
                run.PushFlag(arc.ChordDeviationPos() <= 1024_fx);
            else
                run.PushUndefined();
            run.PushRatio(arc.ChordDeviationNeg(), BoxWidth(arc) + 1024_fx);
        } else {
            run.PushUndefined(2);
        }
    }
    const auto topLeft = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());

    const auto upperRightPiece = ContourOf(run.Extreme(-10));
    if (BoxWidth(upperRightPiece) < 358_fx * run.Width())
        run.PushRatio(Pixels(CPlace(upperRightPiece.ExtremePixel(-90)).Y() - (run.ImageRect().top + 1)),
                      run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How the two stretches between the upper right and lower left stray from their hulls, in pens.
void RuleB616(CDiffRun& run) {
    PushHullsBetweenUpperRightAndLowerLeft(run);
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// Slots 605, 607, 608, 611, 613, 614 and 619 have descriptions of their own, which ask what the rules of module A bound
// to them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {605, RuleA1534, 10},
    {606, RuleB606, 9},
    {607, RuleA1537, 11},
    {608, RuleA1541, 11},
    {609, ContourDistanceThenEachWeight},
    {610, RuleB610, 11},
    {611, RuleA1546, 14},
    {612, WithoutContour(Weights) + Distances},
    {613, RuleA1547, 6},
    {614, RuleA1548, 5},
    {615, OmnifontContourThenEachWeight},
    {616, RuleB616, 6},
    {617, ContourDistanceThenEachWeight},
    {618, {ContourDistance, OmnifontPairScore, FirstContourWeight, SecondContourWeight}},
    {619, RuleA1557, CFeatureCount(8).But(Font::Bold, 9)},
};

extern constexpr CDiffTable RulesB0605To0619 = Rows;

}  // namespace Draveth::Rules
