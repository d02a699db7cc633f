#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

// Of a tall piece that holds the upper right and the lower left, whether it has a hole or a bay from above at the
// upper left.
void RuleA3870(CDiffRun& run) {
    const auto upperRight = run.Extreme(-70);
    const auto lowerLeft = run.Extreme(110);
    if (!upperRight.SameContour(lowerLeft)) {
        run.PushUndefined();
    } else {
        const auto piece = ContourOf(upperRight);
        const auto upperLeft = Between(run.Extreme(run.TopHalf(), -170), upperRight);
        if (ContourHeight(piece) > 819_fx * run.Height() && upperLeft)
            run.PushFlag(piece.HasHoleLargerThan(1_px) || upperLeft.ConcavityDepth(90, Bend::Left) > 0_fx);
        else
            run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The bay from above below the upper third.
void RuleA3871(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const CImageRect lower = run.Region(0_fx, 358_fx, 1024_fx, 1024_fx);
    if (const auto top = Between(run.Extreme(lower, -135), run.Extreme(lower, -35)))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// How far right of the middle the top lies; of an upper piece apart from the bottom one, how its ends differ in
// height, how far right of the top its right end lies, and the bay from below between its ends.
void RuleA3872(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(top, run.Center()), run.Width() - 1_px);
    if (!top.SameContour(bottom)) {
        const auto piece = ContourOf(top);
        const auto leftEnd = piece.ExtremePixel(175);
        const auto rightEnd = piece.ExtremePixel(5);
        run.PushRatio(DeltaY(rightEnd, leftEnd), ContourHeight(piece));
        run.PushRatio(DeltaX(rightEnd, top), ContourHeight(piece));
        if (const auto underside = Between(rightEnd, leftEnd))
            run.PushRatio(underside.MaxConcavityDepth(-90), ContourHeight(piece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(WeightsThenDistances);
}

// How far right of the middle the top lies, and the direction of the longest chord of a low top piece.
void RuleA3873(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(top, run.Center()), run.Width() - 1_px);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else if (const auto topPiece = ContourOf(top); ContourHeight(topPiece) < 307_fx * run.Height()) {
        const CImageSegment diameter = topPiece.ContourDiameter();
        if (diameter.LengthFixed() > 0_fx)
            run.PushCount(diameter.Direction());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Whether there are three pieces beside a low top piece, and how far apart the upper corners lie.
void RuleA3874(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto topPiece = ContourOf(run.Extreme(-90));
    if (ContourHeight(topPiece) < 512_fx * run.Height())
        run.PushFlag(run.CountContours(716_fx * run.PenWidth()) == 3);
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(run.Extreme(-80), run.Extreme(-100)), run.Width());
}

// Of the bottom piece, how its left and right sides bend between rays at a quarter and nine tenths of its height,
// where the bottom of its top lies against the middle of its base, and the bays of its sides; how low the image
// reaches below the line; and where a bay from above in the lower part lies. Straight sides near the image's edges
// with a plain right side are the second reading.
void RuleA3875(CDiffRun& run) {
    CBottomPieceSides sides;
    if (SettlesByBottomPieceSides(run, sides))
        return;
    run.PushPair(DistancesThenWeights);
    const CImageRect lower = run.Region(0_fx, 563_fx, 1024_fx, 1024_fx);
    const auto lowerTop = Between(run.Extreme(lower, -50), run.Extreme(lower, -150));
    const auto lowerBay = lowerTop ? lowerTop.ConcavityPixel(90, Bend::Right) : CContourPixel();
    if (lowerBay)
        run.PushRatio(FromLeft(run.ImageRect(), lowerBay), run.Width());
    else
        run.PushUndefined();
    if (sides.left)
        run.PushRatio(sides.left.ConcavityDepth(-35, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    if (sides.right) {
        run.PushRatio(sides.right.ConcavityDepth(-143, Bend::Left), run.PenWidth());
        run.PushFlag(sides.right.ChordDeviationPos() < 61_fx * Pixels(sides.right.Length()));
    } else {
        run.PushUndefined(2);
    }
}

constexpr CDiffSlot Rows[] = {
    {3869, CPairBlock{OmnifontPairScore, RasterWeight, ContourWeight, RasterDistance, ContourDistance}},
    {3870, RuleA3870, 5},
    {3871, RuleA3871, 6},
    {3872, RuleA3872, 11},
    {3873, RuleA3873, 9},
    {3874, RuleA3874, 7},
    {3875, RuleA3875, 14},
};

extern constexpr CDiffTable RulesA3869To3875 = Rows;

}  // namespace Draveth::Rules
