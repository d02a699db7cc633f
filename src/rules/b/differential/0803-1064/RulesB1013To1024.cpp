#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

CRatio BayInOwnHeight(const CSingleContourPart& stretch, int direction);

// How far the bottom lies above the base line, in line heights.
void RuleB1013(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    run.PushRatio(Pixels(run.BaseRow() - CPlace(bottom).Y()), run.LetterHeight());
    run.PushPair(DistancesThenWeights);
}

// The dents of the top, the bay from above in the stroke crossed from the left high up, in heights, and the pieces
// wider than seven tenths of the width.
void RuleB1014(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -140);
    const auto upperRight = run.Extreme(run.TopHalf(), -40);
    const auto top = Between(upperLeft, upperRight);
    const CImageLine ray = run.RayFromLeft(256_fx);
    const auto stroke = Between(run.Hit(ray), run.Exit(ray));
    run.PushNumber(DentRatio(top, run.Height()));
    run.PushNumber(BayRatio(stroke, -90, run.Height()));
    run.PushCount(run.CountContours(run.Width() * 716_fx));
    run.PushPair(DistancesThenWeights);
}

// The left side's bay from the right in its own height, its width and its sag; for one piece its dents; and where
// the right of the image lies against the top's ends.
void RuleB1015(CDiffRun& run) {
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    const auto leftSide = Between(lowerLeft, upperLeft);
    run.PushNumber(BayInOwnHeight(leftSide, 0));
    if (leftSide)
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushNumber(SagRatio(leftSide, innerWidth));
    if (run.CountContours(2048_fx) == 1)
        run.PushRatio(ContourOf(upperLeft).HullDeviation(819_fx), run.Width());
    else
        run.PushUndefined();
    const auto topRight = run.Extreme(-80);
    const auto right = run.Extreme(0);
    run.PushRatio(DeltaX(right, topRight), innerWidth);
    const auto topLeft = run.Extreme(-100);
    run.PushRatio(DeltaX(right, topLeft), innerWidth);
    run.PushPair(DistancesThenWeights);
}

// The deepest bay from the right of the left side, in heights.
void RuleB1016(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto lowerLeft = run.Extreme(120);
    run.PushNumber(ConcavityRatio(Between(lowerLeft, upperLeft), 0, run.Height()));
    run.PushPair(RasterDistanceTwiceThenWeights);
}

// The deepest bay from the right of the left side, and from above of the bottom, in heights.
void RuleB1017(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto lowerRight = run.Extreme(45);
    const auto bottom = Between(lowerRight, lowerLeft);
    run.PushNumber(ConcavityRatio(leftSide, 0, run.Height() - 1_px));
    run.PushNumber(ConcavityRatio(bottom, -90, run.Height() - 1_px));
    run.PushPair(Weights);
}

// Where the left side has a bay from the right, how far the upper left lies right of the lower left, in widths; and
// how far the upper right lies above the middle, in heights.
void RuleB1018(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto lowerLeft = run.Extreme(120);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide && leftSide.MaxConcavityDepth(0) > 1024_fx)
        run.PushRatio(DeltaX(upperLeft, lowerLeft), run.Width());
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(-5);
    run.PushRatio(Pixels(CPlace(run.Center()).Y() - CPlace(upperRight).Y()), run.Height());
    run.PushPair(RasterDistanceTwiceThenWeights);
}

// The holes of the piece at the top of the bottom half's right, the bay from the left of the right side below it, in
// heights, and how much higher the left half's left lies than its top.
void RuleB1019(CDiffRun& run) {
    const auto lowerTop = run.Extreme(run.BottomHalf(), -60);
    const auto piece = ContourOf(lowerTop);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto rightSide = Between(lowerTop, lowerRight);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftOfTop = run.Extreme(run.LeftHalf(), -170);
    run.PushCount(piece.HoleCount(3072_fx));
    run.PushNumber(ConcavityRatio(rightSide, 180, run.Height()));
    run.PushRatio(DeltaY(leftOfTop, leftTop), run.Height());
    run.PushPair(ContourDistance + Weights);
}

// The holes of a tall and wide bottom piece.
void RuleB1020(CDiffRun& run) {
    const auto piece = run.ContourAt(90);
    if (ContourHeight(piece) > run.Height() * 614_fx && ContourWidth(piece) > run.Width() * 716_fx)
        run.PushCount(piece.HoleCount(3072_fx));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Whether the bottom and the upper corners are three pieces, the bottom a tall one with a hole; and the pieces.
void RuleB1021(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerPiece = ContourOf(bottom);
    run.PushFlag(!bottom.SameContour(upperLeft) && !upperRight.SameContour(bottom) &&
                 !upperRight.SameContour(upperLeft) && run.CountContours(2048_fx) == 3 &&
                 ContourHeight(lowerPiece) > run.Height() * 614_fx && lowerPiece.HoleCount(2048_fx) >= 1);
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(Weights);
}

// Two low pieces of like length apart from the bottom, three pieces in all, are the first reading. Otherwise for a
// single piece the dents of the top and of the upper right down to the right of the top half, in pens, and the
// pieces.
void RuleB1022(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto bottom = run.Extreme(90);
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightPiece = ContourOf(upperRight);
    if (AreLowTwinsBesideThird(run, upperLeft, upperRight, bottom, leftPiece, rightPiece))
        return run.FirstWins();

    if (upperRight.SameContour(bottom) && bottom.SameContour(upperLeft)) {
        run.PushNumber(DentRatio(Between(upperLeft, upperRight), run.PenWidth()));
        const auto rightOfTop = run.Extreme(run.TopHalf(), 30);
        run.PushNumber(DentRatio(Between(upperRight, rightOfTop), run.PenWidth()));
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(DistancesThenWeights);
}

// For one piece, the dents of the top in pens. Three pieces apart are the first reading. For a top apart from the
// bottom, the level of its ends, its extents, its dents, and its bays from below and above, in its own size.
void RuleB1023(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (upperLeft.SameContour(upperRight) && upperLeft.SameContour(bottom))
        run.PushNumber(DentRatio(Between(upperLeft, upperRight), run.PenWidth()));
    else
        run.PushUndefined();
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom) &&
        run.CountContours(1024_fx) == 3)
        return run.FirstWins();

    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const auto top = ContourOf(upperLeft);
        const auto rightEnd = top.ExtremePixel(-10);
        const auto leftEnd = top.ExtremePixel(-170);
        run.PushRatio(DeltaY(rightEnd, leftEnd), ContourWidth(top));
        run.PushRatio(top.ExtentAlong(135) + 1_px, top.ExtentAlong(45) + 1_px);
        run.PushRatio(top.HullDeviation(NoThreshold), ContourHeight(top));
        const auto lowerSide = Between(rightEnd, leftEnd);
        const auto upperSide = Between(leftEnd, rightEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (lowerSide && upperSide)
            run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left) + lowerSide.ConcavityDepth(-90, Bend::Left),
                          ContourHeight(top));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }
    run.PushPair(DistancesThenWeights);
}

// Three pieces apart are the first reading. For a top apart from the bottom, the level of its ends for its width and
// its extents; and the pieces.
void RuleB1024(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom) &&
        run.CountContours(2048_fx) == 3)
        return run.FirstWins();
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const auto top = ContourOf(upperLeft);
        const auto rightEnd = top.ExtremePixel(-10);
        const auto leftEnd = top.ExtremePixel(-170);
        run.PushRatio(DeltaY(leftEnd, rightEnd), ContourWidth(top) + 1_px);
        run.PushRatio(top.ExtentAlong(135) + 1_px, top.ExtentAlong(45) + 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1013, RuleB1013, 8}, {1014, RuleB1014, 10}, {1015, RuleB1015, 13}, {1016, RuleB1016, 8},
    {1017, RuleB1017, 6}, {1018, RuleB1018, 9},  {1019, RuleB1019, 8},  {1020, RuleB1020, 8},
    {1021, RuleB1021, 6}, {1022, RuleB1022, 10}, {1023, RuleB1023, 12}, {1024, RuleB1024, 10},
};

extern constexpr CDiffTable RulesB1013To1024 = Rows;

}  // namespace Draveth::Rules
