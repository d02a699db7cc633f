#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleB999;

// How far the top lies right of the upper left, in widths.
void RuleB1001(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-170);
    const auto top = run.Extreme(-100);
    run.PushRatio(DeltaX(top, upperLeft), run.Width());
    run.PushPair(DistancesThenWeights);
}

// The bay from the left of the right side in heights; for one piece, a tall one with a hole is the first reading,
// otherwise the bays from above and below of the rest of it; and the aspect ratio.
void RuleB1002(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(60);
    run.PushNumber(ConcavityRatio(Between(upperRight, lowerRight), 180, run.Height()));
    if (run.CountContours(3072_fx) == 1) {
        const auto piece = ContourOf(upperRight);
        if (ContourHeight(piece) > run.Height() * 716_fx && piece.HasHoleLargerThan(2048_fx))
            return run.FirstWins();
        const auto rest = Between(lowerRight, upperRight);
        if (rest)
            run.PushRatio(rest.MaxConcavityDepth(90) + rest.MaxConcavityDepth(-90), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(DistancesThenWeights);
}

// How far the upper left lies above the middle, in heights.
void RuleB1004(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-170);
    run.PushRatio(Pixels(CPlace(run.Center()).Y() - CPlace(upperLeft).Y()), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The holes of a tall top piece, and but in bold type the strokes that a ray from the left crosses low down.
void RuleB1005(CDiffRun& run) {
    run.PushHolesIfTall(run.ContourAt(-90), 716_fx, 2048_fx);
    if (!run.IsBold())
        run.PushCount(run.RayCrossings(run.RayFromLeft(614_fx)));
    run.PushPair(DistancesThenWeights);
}

// The dents of the top and of the bottom between the left and the right, where they span most of the height and are
// not deep, in pens; and the gap between the strokes behind those that rays from each side cross high up.
void RuleB1006(CDiffRun& run) {
    const auto left = run.Extreme(-180);
    const auto right = run.Extreme(0);
    const auto top = Between(left, right);
    const auto bottom = Between(right, left);
    // Never false: the stretch back between the same two pixels is there whenever the one forth is.
    const bool spansHeight = top && bottom && BoxHeight(top) + BoxHeight(bottom) > run.Height() * 716_fx;
    if (spansHeight && top.HullDeviation(Bend::Right) < run.Height() * 512_fx)
        run.PushRatio(top.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (spansHeight && bottom.HullDeviation(Bend::Right) < run.Height() * 512_fx)
        run.PushRatio(bottom.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();

    const auto leftExit = run.ExitFromLeft(409_fx);
    const auto rightExit = run.ExitFromRight(409_fx);
    // Never one ray without the other: both cross one row, so neither meets ink unless the other does.
    const auto leftNext = leftExit && rightExit ? run.Hit(leftExit, 0) : CContourPixel{};
    const auto rightNext = leftExit && rightExit ? run.Hit(rightExit, 180) : CContourPixel{};
    // Never false for rightNext: with leftNext the row holds a second run of ink, so the ray back from the right
    // exit meets one too.
    if (leftNext && rightNext && DeltaX(rightNext, leftNext) >= 0_fx)
        run.PushRatio(DeltaX(rightNext, leftNext), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// The dents of the right side down to the bottom of the right half in widths, and where that bottom lies against
// the right of the bottom half, in heights.
void RuleB1007(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushNumber(DentRatio(Between(upperRight, rightBottom), run.Width()));
    run.PushRatio(DeltaY(rightBottom, bottomRight), run.Height());
    run.PushRatio(DeltaX(bottomRight, rightBottom), run.Height());
    run.PushPair(WeightsThenDistances);
}

// The holes of a tall top piece.
void RuleB1008(CDiffRun& run) {
    run.PushHolesIfTall(run.ContourAt(-90), 716_fx, 3072_fx);
    run.PushPair(Weights);
}

// The strokes that a ray from the left crosses low down and how the right side sinks from its chord, in heights; a
// tall piece with three holes is the first reading.
void RuleB1009(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromLeft(614_fx)));
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    run.PushNumber(SagRatio(Between(upperRight, lowerRight), run.Height()));
    const auto piece = ContourOf(upperRight);
    if (ContourHeight(piece) > run.Height() * 716_fx && piece.HoleCount(3072_fx) > 2)
        return run.FirstWins();
    run.PushPair(Weights);
}

// But in italics, the tall pieces and how far the bottom lies above the base line. The bay from the right of the
// left side and its dents in heights; a straight left side and upper left with a hole in the piece is the first
// reading.
void RuleB1010(CDiffRun& run) {
    if (!run.IsItalic()) {
        run.PushCount(run.CountContours(run.Height() * 716_fx));
        run.PushRatio(Pixels(run.BaseRow() - CPlace(run.ImageRect().BottomLeft()).Y()), run.Height() - 1_px);
    }
    const auto lowerLeft = run.Extreme(135);
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto top = Between(upperLeft, upperRight);
    const auto piece = ContourOf(lowerLeft);
    run.PushNumber(ConcavityRatio(leftSide, 0, run.Height() - 1_px));
    run.PushNumber(DentRatio(leftSide, run.Height() - 1_px));
    if (top && leftSide.ChordDeviationPos() == 0_fx && top.ChordDeviationPos() <= 1024_fx &&
        (piece.HasHoleLargerThan(run.Height() * 307_fx) ||
         (piece.HasHoleLargerThan(0_fx) && leftSide.ChordDeviationNeg() > 1024_fx)))
        return run.FirstWins();
    run.PushPair(DistancesThenWeights);
}

// The line's height against the character's.
void RuleB1011(CDiffRun& run) {
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushPair(DistancesThenWeights);
}

// For one piece from the upper right to the bottom with shallow dents, its bays each way, in widths.
void RuleB1012(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    const auto rightSide = Between(upperRight, bottom);
    if (upperRight.SameContour(bottom) && rightSide && rightSide.HullDeviation(Bend::Right) < run.Width() * 512_fx)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left) + rightSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1001, RuleB1001, 8},
    {1002, RuleB1002, 10},
    {1003, RuleB999, 8},
    {1004, RuleB1004, 8},
    {1005, RuleB1005, CFeatureCount(9).But(Font::Bold, 8)},
    {1006, RuleB1006, 10},
    {1007, RuleB1007, 10},
    {1008, RuleB1008, 5},
    {1009, RuleB1009, 6},
    {1010, RuleB1010, CFeatureCount(11).But(Font::Italic, 9)},
    {1011, RuleB1011, 8},
    {1012, RuleB1012, 8},
};

extern constexpr CDiffTable RulesB1001To1012 = Rows;

}  // namespace Draveth::Rules
