#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The deepest bay from below in the top between the upper left and the upper right, in the height of that stretch
/// lengthened by a pixel.
void PushBayBetweenUpperCorners(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight) {
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.MaxConcavityDepth(90), BoxHeight(top) + 1024_fx);
    else
        run.PushUndefined();
}

/// The breadth of the top from one upper pixel to the upper right, and its bay from below.
void PushTopBreadthAndBay(CDiffRun& run, int leftDirection) {
    if (const auto top = run.Outline(leftDirection, -70)) {
        run.PushRatio(BoxWidth(top), run.Width());
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace

// A low upper right piece apart from the bottommost one is the first reading.
void RuleA3902(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto bottommost = run.Extreme(90);
    if (!upperRight.SameContour(bottommost)) {
        const CConnectedContour piece = ContourOf(upperRight);
        if (ContourHeight(piece) > 2048_fx && ContourHeight(piece) < 409_fx * run.Height())
            return run.FirstWins();
    }
    run.PushPair(DistancesThenWeights);
}

// The bay from below in the top, from its left end to the right, and how far the lower right reaches beyond the lower
// left.
void RuleA3903(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto right = run.Extreme(-5);
    const auto topLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 153_fx), -170);
    if (const auto top = Between(topLeft, right))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(run.Extreme(-85), run.Extreme(-95)), run.PenWidth());
}

// The opening of the bay from the left between where high and low rays from the left meet ink, and the holes of the
// top piece.
void RuleA3905(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto highLeft = run.HitFromLeft(153_fx);
    const auto lowLeft = run.HitFromLeft(870_fx);
    if (const auto leftSide = Between(lowLeft, highLeft))
        run.PushRatio(Pixels(leftSide.ConcavityOpening(180, Bend::Right)), run.PenWidth());
    else
        run.PushUndefined();
    run.PushCount(run.ContourAt(-90).HoleCount(3072_fx));
}

// How far right of the upper right the rightmost pixel of the upper half lies, the bay from the left between them, and
// the bay from above between the leftmost pixel of the upper half and the upper right.
void RuleA3906(CDiffRun& run) {
    const auto upperRight = run.Extreme(-80);
    const auto upperRightmost = run.Extreme(run.TopHalf(), 80);
    run.PushRatio(DeltaX(upperRightmost, upperRight), run.Width() - 1024_fx);
    if (const auto rightSide = Between(upperRight, upperRightmost))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width() - 1024_fx);
    else
        run.PushUndefined();
    const auto upperLeftmost = run.Extreme(run.TopHalf(), 100);
    if (const auto top = Between(upperLeftmost, upperRight))
        run.PushRatio(top.ConcavityDepth(-90, Bend::Left), run.Width() - 1024_fx);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The tip from the right of the first stroke that a low ray from the right crosses.
void RuleA3908(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto strokeIn = run.HitFromRight(716_fx);
    const auto strokeOut = run.ExitFromRight(716_fx);
    if (const auto stroke = Between(strokeOut, strokeIn))
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// The gap between the tops of the left and right halves, how much it narrows three steps down their contours, and the
// bay from below between them.
void RuleA3909(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width() - 1024_fx);
    const auto belowLeft = upperLeft.Prev(3);
    const auto belowRight = upperRight.Next(3);
    // Never false: both upper ends were measured above, which fails the check without them, and steps along a contour
    // wrap round its end.
    if (belowLeft && belowRight)
        run.PushRatio(DeltaX(upperRight, upperLeft) - DeltaX(belowRight, belowLeft), run.Width() - 1024_fx);
    else
        run.PushUndefined();
    PushBayBetweenUpperCorners(run, upperLeft, upperRight);
    run.PushPair(DistancesThenWeights);
}

// The breadth of the top and its bay from below.
void RuleA3910(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    PushTopBreadthAndBay(run, -130);
}

// The bay from the left in the right side, from the lower half up to the lower right.
void RuleA3911(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerRight = run.Extreme(50);
    const auto rightSide = run.Extreme(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx), -50);
    if (const auto side = Between(rightSide, lowerRight))
        run.PushRatio(side.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// For a top piece apart from the bottommost one: its proportions, the sag of its top, which settles for the first
// reading when it is deep, and its hull. For a single piece: the sag of the top.
void RuleA3912(CDiffRun& run) {
    const auto topmost = run.Extreme(-90);
    const auto bottommost = run.Extreme(90);
    if (topmost.SameContour(bottommost)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour topPiece = ContourOf(topmost);
        const CFixedNumber pieceHeight = ContourHeight(topPiece);
        if (pieceHeight < 2048_fx) {
            run.PushUndefined(2);
        } else {
            run.PushRatio(ContourWidth(topPiece), pieceHeight);
            const auto top = BetweenExtremes(topPiece, -175, -5);
            if (!top)
                run.PushUndefined();
            else if (top.ChordDeviationPos() > 512_fx * pieceHeight)
                return run.FirstWins();
            else
                run.PushRatio(top.ChordDeviationPos(), pieceHeight);
        }
        run.PushRatio(topPiece.HullDeviation(NoThreshold), pieceHeight);
    }
    if (!topmost.SameContour(bottommost)) {
        run.PushUndefined();
    } else if (const auto top = run.Outline(-100, -80)) {
        run.PushRatio(top.ChordDeviationPos(), run.Height());
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The bay from below between the tops of the left and right halves.
void RuleA3913(CDiffRun& run) {
    PushBayBetweenUpperCorners(run, run.Extreme(run.LeftHalf(), -100), run.Extreme(run.RightHalf(), -80));
    run.PushPair(DistancesThenWeights);
}

// The breadth of the top and its bay from below.
void RuleA3914(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    PushTopBreadthAndBay(run, -110);
}

constexpr CDiffSlot Rows[] = {
    {3900, DistancesThenWeightsWithoutContour},
    {3901, DistancesThenWeights},
    {3902, RuleA3902, 7, Sight::Blind},
    {3903, RuleA3903, 9},
    {3904, WeightsThenDistancesWithoutContour},
    {3905, RuleA3905, 9},
    {3906, RuleA3906, 10},
    {3907, DistancesThenWeightsWithoutContour},
    {3908, RuleA3908, 8},
    {3909, RuleA3909, 10},
    {3910, RuleA3910, 9},
    {3911, RuleA3911, 8},
    {3912, RuleA3912, 8},
    {3913, RuleA3913, 8},
    {3914, RuleA3914, 7},
    {3915, RuleA3912, 8},
    {3916, RuleA3913, 8},
};

extern constexpr CDiffTable RulesA3900To3916 = Rows;

}  // namespace Draveth::Rules
