#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

DiffRule RuleB563;

// Whether the top and the bottom lie on one piece, the bay from the right in the right side, and whether the bottom
// piece has a hole in the upper half.
void RuleA3835(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(run.Extreme(-90).SameContour(run.Extreme(90)));
    if (const auto rightSide = Between(run.Extreme(-30), run.Extreme(30))) {
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.PenWidth());
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const CImageRect upperHalf = run.Region(0_fx, 0_fx, 1024_fx, 512_fx);
    run.PushFlag(bool(run.ContourAt(90).LargestChildContourInRect(upperHalf)));
}

// Settles the pair without features, by a low top piece apart from the bottom one. Bays from above and below with the
// upper one more than a pixel right of the lower one, or a piece nearer the lower left corner of its box than the
// upper left, are the first reading; a deep bay from above only, near or left of the piece's middle, the second.
// Anything else gives no score.
void RuleA3836(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom))
        return;
    const auto topPiece = ContourOf(top);
    if (ContourHeight(topPiece) >= 337_fx * run.Height())
        return;
    if (SettlesByTopPieceBays(run, topPiece))
        return;
    const CFixedNumber fromUpperLeft = DistanceToBoxPoint(topPiece, 0_fx, 0_fx);
    const CFixedNumber fromLowerLeft = DistanceToBoxPoint(topPiece, 0_fx, 1024_fx);
    if (fromLowerLeft < fromUpperLeft)
        return run.FirstWins();
}

// How many holes the bottom piece has.
void RuleA3837(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushCount(run.ContourAt(90).HoleCountAll());
}

// Whether the top lies apart from the lower right, and if not, the bay from above in the top half.
void RuleA3838(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto lowerRight = run.Extreme(60);
    run.PushFlag(!top.SameContour(lowerRight));
    if (!top.SameContour(lowerRight)) {
        run.PushUndefined();
    } else if (const auto upperTop = Between(run.Extreme(run.TopHalf(), -175), run.Extreme(run.TopHalf(), -5))) {
        run.PushRatio(upperTop.ConcavityDepth(90, Bend::Left), run.Width() - 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair(Distances + OmnifontPairScore);
}

// How far the top sinks below its chord.
void RuleA3839(CDiffRun& run) {
    PushTopSag(run);
    run.PushPair(DistancesThenWeights);
}

// Whether the bottom piece has a hole.
void RuleA3840(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushFlag(bool(run.ContourAt(90).LargestChildContourInRect(run.ImageRect())));
}

// Whether there are three pieces, the bay from below in a low top piece, whether the upper corners lie apart, how far
// in the upper left lies, and how many holes the bottom piece has.
void RuleA3844(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushFlag(run.CountContours(3_px) == 3);
    const auto topPiece = ContourOf(run.Extreme(-90));
    if (ContourHeight(topPiece) < 512_fx * run.Height()) {
        const auto lowerLeft = topPiece.ExtremePixel(150);
        const auto lowerRight = topPiece.ExtremePixel(10);
        if (const auto lowerSide = Between(lowerRight, lowerLeft))
            run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushFlag(!run.Extreme(-80).SameContour(run.Extreme(-100)));
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(run.LeftHalf(), -100)), run.Width());
    run.PushCount(run.ContourAt(90).HoleCount(2_px));
}

// How an upper piece that holds both upper corners but not the bottom dents, the bay in the top of a single piece,
// and the number of pieces. Three pieces, with the upper left on neither the upper right nor the bottom one, are the
// second reading.
void RuleA3845(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom) &&
        run.CountContours(2_px) == 3)
        return run.SecondWins();
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const auto upperPiece = ContourOf(upperLeft);
        run.PushRatio(upperPiece.HullDeviation(), ContourWidth(upperPiece) + 1_px);
    } else {
        run.PushUndefined();
    }
    const auto top = upperLeft.SameContour(bottom) && upperLeft.SameContour(upperRight)
                         ? Between(run.Extreme(run.LeftHalf(), -120), run.Extreme(run.RightHalf(), -60))
                         : CSingleContourPart();
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), BoxWidth(top) + 1_px);
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2_px));
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// 3841 and 3842 run the rule of module B's slot 563.
constexpr CDiffSlot Rows[] = {
    {3835, RuleA3835, 11}, {3836, RuleA3836, 0}, {3837, RuleA3837, 8},
    {3838, RuleA3838, 6},  {3839, RuleA3839, 8}, {3840, RuleA3840, 6},
    {3841, RuleB563, 8},   {3842, RuleB563, 8},  {3843, DistancesThenWeightsWithoutContour},
    {3844, RuleA3844, 10}, {3845, RuleA3845, 7}, {3846, DistancesThenWeights},
};

extern constexpr CDiffTable RulesA3835To3846 = Rows;

}  // namespace Draveth::Rules
