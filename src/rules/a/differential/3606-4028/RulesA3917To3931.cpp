#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The sag of the lower side of a top piece apart from the bottommost one; a deep sag is the second reading.
void RuleA3919(CDiffRun& run) {
    const auto topmost = run.Extreme(-90);
    const auto bottommost = run.Extreme(90);
    if (topmost.SameContour(bottommost)) {
        run.PushUndefined();
    } else {
        const CConnectedContour topPiece = ContourOf(topmost);
        const CFixedNumber pieceHeight = ContourHeight(topPiece);
        if (pieceHeight < 2048_fx) {
            run.PushUndefined();
        } else {
            const auto lowerSide = BetweenExtremes(topPiece, 5, 175);
            if (!lowerSide)
                run.PushUndefined();
            else if (lowerSide.ChordDeviationPos() > 512_fx * pieceHeight)
                return run.SecondWins();
            else
                run.PushRatio(lowerSide.ChordDeviationPos(), pieceHeight);
        }
    }
    run.PushPair(DistancesThenWeights);
}

// For a top piece that ends in the upper half: how far it stays from three corners of its own box, and where its
// upper right and its left lie in that box.
void RuleA3920(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CConnectedContour topPiece = run.ContourAt(-90);
    const CImageRect box = topPiece.BoundingRect();
    if (Pixels(box.bottom - run.ImageRect().top) < 512_fx * run.Height()) {
        const CFixedNumber pieceWidth = Max(ContourWidth(topPiece), 1024_fx);
        run.PushRatio(topPiece.DistanceToPoint(box.PointAtFraction(1024_fx, 1024_fx)), pieceWidth);
        run.PushRatio(topPiece.DistanceToPoint(box.PointAtFraction(1024_fx, 0_fx)), pieceWidth);
        run.PushRatio(topPiece.DistanceToPoint(box.PointAtFraction(0_fx, 0_fx)), pieceWidth);
        run.PushRatio(FromLeft(box, topPiece.ExtremePixel(-85)), pieceWidth);
        run.PushRatio(FromTop(box, topPiece.ExtremePixel(170)), Max(1024_fx, ContourHeight(topPiece)));
    } else {
        run.PushUndefined(5);
    }
}

// The gap between the lower left and lower right, and the tips from the right of the first strokes that a low and a
// high ray from the left cross; a deep low tip is the second reading.
void RuleA3922(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto strokeIn = run.HitFromLeft(768_fx);
    const auto strokeOut = run.ExitFromLeft(768_fx);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaX(lowerRight, lowerLeft), run.Height() - 1024_fx);
    if (const auto lowStroke = Between(strokeOut, strokeIn)) {
        const CFixedNumber least = Max(2048_fx, 2 * pen);
        if (lowStroke.ConcavityDepth(180, Bend::Right) > least &&
            lowStroke.ConcavityDepth(180, Bend::Right) > 819_fx * lowStroke.ConcavityDepth(0, Bend::Right))
            return run.SecondWins();
        run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right), DeltaX(lowerRight, lowerLeft) + 1024_fx);
    } else {
        run.PushUndefined();
    }
    if (const auto highStroke = Between(run.HitFromLeft(256_fx), run.ExitFromLeft(256_fx)))
        run.PushRatio(highStroke.ConcavityDepth(180, Bend::Right), run.Width() - 1024_fx);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The tip from the left of the right side, from the upper right down to the rightmost pixel of the upper part.
void RuleA3923(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto rightmost = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 716_fx), 50);
    if (const auto rightSide = Between(run.Extreme(-50), rightmost))
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// The tips of the left side from the right and of the right side from the left, how their points stand to each other,
// and whether either side has more than two.
void RuleA3924(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftEnd = run.Extreme(run.Region(0_fx, 256_fx, 1024_fx, 1024_fx), -150);
    const auto leftSide = Between(run.Extreme(150), leftEnd);
    const auto rightSide = run.Outline(-30, 30);
    if (leftSide && rightSide) {
        if (const auto leftTip = leftSide.ConcavityPixel(180, Bend::Right)) {
            if (const auto rightTip = rightSide.ConcavityPixel(0, Bend::Right)) {
                run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
                run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
                run.PushFlag(DeltaY(leftTip, rightTip) < 307_fx * run.Height());
                run.PushFlag(DeltaY(leftTip, rightTip) > 0_fx);
                run.PushFlag(rightSide.ConcavityCount(0, 0_fx, Bend::Right) > 2);
                run.PushFlag(leftSide.ConcavityCount(180, 0_fx, Bend::Right) > 2);
                return;
            }
        }
    }
    run.PushUndefined(6);
}

// The number of pieces, and how low the right end of the upper part lies.
void RuleA3925(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushCount(run.CountContours(2048_fx));
    const auto rightEnd = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 716_fx), 1);
    run.PushRatio(FromTop(run.ImageRect(), rightEnd), run.Height());
}

// The number of pieces longer than a tenth of the height.
void RuleA3927(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushCount(run.CountContours(102_fx * run.Height()));
}

// The height of the top piece.
void RuleA3928(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(BoxHeight(run.ContourAt(-90)), run.Height());
}

// The number of larger pieces, and the hull of the lower outline between where low rays from both sides meet ink. A
// single piece whose lower outline has no dent is the second reading.
void RuleA3929(CDiffRun& run) {
    run.PushCount(run.CountContours(337_fx * run.Height()));
    const auto leftHit = run.HitFromLeft(675_fx);
    const auto rightHit = run.HitFromRight(675_fx);
    if (const auto lowerOutline = Between(rightHit, leftHit)) {
        if (run.CountContours(2048_fx) == 1 && lowerOutline.HullDeviation(Bend::Right, NoThreshold) == 0_fx)
            return run.SecondWins();
        run.PushRatio(lowerOutline.HullDeviation(Bend::Right, NoThreshold), run.Width());
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// The bay from the right in the left side, from the lower left up to the leftmost pixel of the lower half.
void RuleA3931(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto lowLeft = run.Extreme(run.BottomHalf(), -170);
    if (const auto leftSide = Between(run.Extreme(150), lowLeft))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3917, DistancesThenWeightsWithoutRaster},
    {3918, DistancesThenEachWeight},
    {3919, RuleA3919, 8},
    {3920, RuleA3920, 10},
    {3921, DistancesThenWeights},
    {3922, RuleA3922, 10},
    {3923, RuleA3923, 8},
    {3924, RuleA3924, 13},
    {3925, RuleA3925, 7},
    {3926, DistancesThenWeightsWithoutContour},
    {3927, RuleA3927, 8},
    {3928, RuleA3928, 8},
    {3929, RuleA3929, 9},
    {3930, WeightsThenDistances},
    {3931, RuleA3931, 6},
};

extern constexpr CDiffTable RulesA3917To3931 = Rows;

}  // namespace Draveth::Rules
