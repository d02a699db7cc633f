#include "rules/kit/DiffRun.h"
#include "rules/shared/LowerHalfWidths.h"

namespace Draveth::Rules {

DiffRule RuleA1994, RuleA1995, RuleA1996, RuleA1997, RuleA2005, RuleA2007, RuleA2010, RuleA2019, RuleA2033, RuleA2034,
    RuleA2038;

namespace {

/// The pair score, the raster, contour and omnifont distances, and the weight differences.
constexpr CPairBlock ScoreOtherDistancesWeights =
    OmnifontPairScore + CPairBlock{RasterDistance, ContourDistance, OmnifontDistance} + WeightDifferences;

/// Each reading's omnifont weight, then each one's raster weight.
constexpr CPairBlock EachOmnifontAndRasterWeight = {FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight,
                                                    SecondRasterWeight};

}  // namespace

// What the classifiers say, and whether the stroke between where a ray down from the top leaves the ink and where a
// ray from the left leaves it low down has a tip to the right of a fifth of a pen.
void RuleB839(CDiffRun& run) {
    run.PushPair(ScoreOtherDistancesWeights);
    const auto fromTop = run.Exit(run.ImageRect().TopSide().PointAt(307_fx), 45);
    const auto fromLeft = run.ExitFromLeft(716_fx);
    if (const auto stroke = Between(fromTop, fromLeft))
        run.PushFlag(stroke.ConcavityDepth(0, Bend::Right) > 204_fx * run.PenWidth());
    else
        run.PushUndefined();
}

// The bulge of the bottom between the lower corners and, outside italics, its sag. A piece that nearly fills the
// height round a tall hole is the first reading.
void RuleB845(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(135);
    const auto lowerRight = run.Extreme(45);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom)
        run.PushRatio(bottom.ChordDeviationNeg(), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (!run.IsItalic()) {
        if (bottom)
            run.PushRatio(bottom.ChordDeviationPos(), run.Width() - 1_px);
        else
            run.PushUndefined();
    }
    const auto piece = ContourOf(lowerLeft);
    if (ContourHeight(piece) > 819_fx * run.Height()) {
        const auto hole = piece.LargestChildContourInRect(piece.BoundingRect());
        if (hole && ContourHeight(hole) > 614_fx * run.Height())
            return run.FirstWins();
    }
    run.PushPair(Weights);
}

// Where the middle of the bottom lies against the middle, how far the piece at the lower right keeps from the lower
// right corner, and how far from the left the low band begins.
void RuleB847(CDiffRun& run) {
    const CImagePoint bottomMiddle = Segment(run.Extreme(95), run.Extreme(85)).PointAt(512_fx);
    run.PushRatio(DeltaX(bottomMiddle, run.Center()), run.Width());
    run.PushRatio(run.ContourAt(45).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
    if (const auto lowLeft = run.Extreme(run.Rows(768_fx, 1024_fx), 170))
        run.PushRatio(FromLeft(run.ImageRect(), lowLeft), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Distances + OmnifontPairScore + EachOmnifontAndRasterWeight +
                 CPairBlock{FirstContourWeight, SecondContourWeight});
}

// A bay in the left side between its upper and its lower end.
void RuleB848(CDiffRun& run) {
    run.PushPair(RasterAndPairScore);
    if (const auto leftSide = Between(run.Extreme(170), run.Extreme(-170)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the base line lies below the top.
void RuleB849(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushRatio(Pixels(run.BaseRow() - run.ImageRect().top), run.Height());
}

// A bay in the right side below its upper right, how far from the left the top lies, and the bay from the top round
// to the lower right.
void RuleB851(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -30);
    const auto lowerRight = run.Extreme(60);
    const auto top = run.Extreme(-80);
    if (const auto rightSide = Between(upperRight, lowerRight))
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(FromLeft(run.ImageRect(), top), run.Width());
    if (const auto topToLowerRight = Between(top, lowerRight))
        run.PushRatio(topToLowerRight.ConcavityDepth(90, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Outside italics, the notch of the bottom between the lower corners, in the height, and its opening, in the width.
void RuleB852(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto left = run.Extreme(run.LeftHalf(), 120);
    const auto right = run.Extreme(run.RightHalf(), 60);
    if (const auto bottom = Between(right, left)) {
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
        run.PushRatio(Pixels(bottom.MaxConcavityOpening(-90)), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// Outside italics, the strokes above the middle, the bay of the left side below a shallow top, and how far the top
// lies right of the top of the left half.
void RuleB856(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    run.PushCount(run.RayCrossings({run.PointAt(512_fx, 512_fx), -90}));
    const auto lowerTop = run.Extreme(run.BottomHalf(), -100);
    const auto upperLeft = run.HitFromLeft(153_fx);
    const auto leftSide = Between(lowerTop, upperLeft);
    if (leftSide && leftSide.MaxConcavityDepth(0) < 256_fx * run.Width())
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto top = run.Extreme(-80);
    run.PushRatio(DeltaX(top, leftTop), run.Width());
    run.PushPair(DistancesThenWeights);
}

// In the lower half: the width from its left to its top against the width from its bottom right to its right, how far
// its bottom right lies below the base line, and the aspect ratio.
void RuleB858(CDiffRun& run) {
    PushLowerHalfWidthsAndAspect(run);
    run.PushPair(CPairBlock{OmnifontDistance, ContourDistance, RasterDistance, OmnifontPairScore} +
                 EachOmnifontAndRasterWeight);
}

// Slots 834, 835, 836, 837, 843, 844, 846, 850, 853, 854 and 855 have descriptions of their own, which ask what the
// rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {834, RuleA1994, 6},
    {835, RuleA1995, 6},
    {836, RuleA1996, 7},
    {837, RuleA1997, CFeatureCount(8).But(Font::Italic, 0)},
    {838, ScoreOtherDistancesWeights},
    {839, RuleB839, 8},
    {840,
     {OmnifontPairScore, RasterDistance, OmnifontDistance, ContourDistance, FirstContourWeight, SecondContourWeight}},
    {841, {OmnifontPairScore, RasterDistance, ContourDistance, FirstContourWeight, SecondContourWeight}},
    {842, WeightsThenDistances},  // the same as slot 804
    {843, RuleA2005, 6},
    {844, RuleA2007, 9},
    {845, RuleB845, CFeatureCount(6).But(Font::Italic, 5)},
    {846, RuleA2010, 7},
    {847, RuleB847, 13},
    {848, RuleB848, 4},
    {849, RuleB849, 6},
    {850, RuleA2019, 9},
    {851, RuleB851, 10},
    {852, RuleB852, CFeatureCount(6).But(Font::Italic, 0)},
    {853, RuleA2033, 6},
    {854, RuleA2034, 5},
    {855, RuleA2038, 9},
    {856, RuleB856, CFeatureCount(10).But(Font::Italic, 0)},
    {857, {RasterDistance, ContourDistance, OmnifontPairScore}},  // the same as slot 359
    {858, RuleB858, 11},
};
extern constexpr CDiffTable RulesB0834To0858 = Rows;

}  // namespace Draveth::Rules
