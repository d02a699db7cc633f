#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The omnifont and contour distances, the pair score, the omnifont weight and each reading's contour weight.
constexpr CPairBlock DistancesThenOmnifontAndEachContourWeight = {
    OmnifontDistance, ContourDistance, OmnifontPairScore, OmnifontWeight, FirstContourWeight, SecondContourWeight};
/// The pair score, then the contour and the omnifont distance.
constexpr CPairBlock ScoreThenContourAndOmnifontDistances = {OmnifontPairScore, ContourDistance, OmnifontDistance};
/// The omnifont distance, the pair score and the omnifont weight.
constexpr CPairBlock OmnifontDistanceScoreAndWeight = {OmnifontDistance, OmnifontPairScore, OmnifontWeight};

/// The valleys of the stroke that a ray from the left crosses at its lower part, and what lies behind it; two features.
/// A stroke without a valley from the left left of the middle, with the upper left and the right on different
/// pieces, settles the pair for the second reading (true).
bool SettleByLowLeftStroke(CDiffRun& run, const CContourPixel& upperLeftEnd, const CContourPixel& strokeIn) {
    const auto strokeOut = run.ExitFromLeft(716_fx);
    // Never true, `!strokeIn`: it is the hit of the same ray, from the paper on the left, which met ink before it left
    // it.
    if (!strokeOut || DeltaX(run.Center(), strokeOut) <= 0_fx || !strokeIn ||
        upperLeftEnd.SameContour(run.Extreme(0))) {
        run.PushUndefined(2);
        return false;
    }
    const auto exitToEntry = Between(strokeOut, strokeIn);
    const auto entryToExit = Between(strokeIn, strokeOut);
    if (!entryToExit) {
        run.PushUndefined(2);
        return false;
    }
    run.PushRatio(entryToExit.MaxConcavityDepth(0) - entryToExit.MaxConcavityDepth(180), run.PenWidth());
    if (entryToExit.MaxConcavityDepth(180) == 0_fx)
        return run.SecondWins(), true;
    // Never false: it joins the two pixels of `entryToExit` the other way round.
    if (exitToEntry)
        run.PushRatio(entryToExit.MaxConcavityDepth(0) + entryToExit.MaxConcavityDepth(180) -
                          (exitToEntry.MaxConcavityDepth(0) + exitToEntry.MaxConcavityDepth(180)),
                      run.PenWidth());
    else
        run.PushUndefined();
    return false;
}

/// The gap behind the stroke that a ray from the left meets a little higher, the notches from above of the upper left
/// and their bay from below, and the bay from above between that stroke and the upper left end; four features.
void PushHigherLeftStroke(CDiffRun& run) {
    const auto strokeIn = run.HitFromLeft(645_fx);
    const auto strokeOut = run.ExitFromLeft(645_fx);
    // Never true once the ray has come out of ink: it sets out from the paper round the ink, so it met ink first.
    if (!strokeOut || !strokeIn || CPlace(strokeIn) == CPlace(strokeOut)) {
        run.PushUndefined(4);
        return;
    }
    if (const auto nextStroke = run.Hit(CPlace(strokeOut), 0))
        run.PushRatio(DeltaX(nextStroke, strokeOut), Max(1024_fx, FromLeft(run.ImageRect(), strokeIn)));
    else
        run.PushUndefined();
    const CImagePoint inside = Segment(strokeIn, strokeOut).InterpolatePoint(512_fx);
    CImageRect towardsUpperRight;
    towardsUpperRight.SetToPoint(inside);
    towardsUpperRight.Unite(CImageRect::FromPoint(run.PointAt(1024_fx, 0_fx)));
    const auto upperLeft =
        Between(run.Extreme(towardsUpperRight, -150), run.Extreme(run.Region(0_fx, 0_fx, 716_fx, 307_fx), -70));
    if (upperLeft) {
        run.PushFlag(upperLeft.ConcavityCount(90, run.PenWidth() * 307_fx, Bend::Left) == 2);
        run.PushRatio(upperLeft.ConcavityDepth(-90, Bend::Right), run.Height());
    } else {
        run.PushUndefined(2);
    }
    if (const auto leftSide = Between(strokeIn, run.Extreme(-170)))
        run.PushRatio(leftSide.ConcavityDepth(90, Bend::Right), run.Height());
    else
        run.PushUndefined();
}

}  // namespace

// The bay from the left of a right side wider than the pen, in widths.
void RuleA3117(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightSide = Between(run.Extreme(-50), run.Extreme(50));
    if (rightSide && BoxWidth(rightSide) > run.PenWidth())
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// Where a low ray from the left meets ink against the upper left end, the valleys of the stroke it crosses, the gap
// behind a higher one and the bays round the upper left, the bay from above of the top piece, and how far right the
// left side reaches. A low left stroke without a valley from the left is the second reading.
void RuleA3118(CDiffRun& run) {
    const auto upperLeftEnd = run.Extreme(run.TopHalf(), -170);
    const auto strokeIn = run.HitFromLeft(716_fx);
    if (strokeIn)
        run.PushRatio(DeltaX(strokeIn, upperLeftEnd), run.Width());
    else
        run.PushUndefined();
    if (SettleByLowLeftStroke(run, upperLeftEnd, strokeIn))
        return;
    run.PushPair(DistancesThenOmnifontAndEachContourWeight);
    PushHigherLeftStroke(run);
    const CConnectedContour topPiece = run.ContourAt(-120);
    const auto top = BetweenExtremes(topPiece, -150, -30);
    if (ContourWidth(topPiece) >= run.Width() * 716_fx)
        run.PushUndefined();
    else if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushRatio(Pixels(leftSide.BoundingRect().right - run.ImageRect().left - 1), run.Width());
    else
        run.PushUndefined();
}

// How low the lower left end of the right side lies, in heights.
void RuleA3119(CDiffRun& run) {
    run.PushPair(ScoreThenContourAndOmnifontDistances);
    if (const auto rightSide = Between(run.Extreme(-25), run.Extreme(25)))
        run.PushRatio(FromTop(run.ImageRect(), rightSide.ExtremePixel(170)), run.Height());
    else
        run.PushUndefined();
}

// How far the lower right lies right of the upper right, in pens, and whether the lower left lies within a third of a
// pen of the left side.
void RuleA3121(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(DeltaX(run.Extreme(77), run.Extreme(-77)), run.PenWidth());
    run.PushFlag(run.FromInkLeft(run.Extreme(110)) / run.PenWidth() < 307_fx);
}

// The holes of the right half's upper right piece, and the strokes that a ray from the top crosses at three quarters
// of the width.
void RuleA3122(CDiffRun& run) {
    run.PushCount(ContourOf(run.Extreme(run.RightHalf(), -60)).HoleCount(3072_fx));
    run.PushCount(run.RayCrossings(run.RayFromTop(768_fx)));
    run.PushPair(Weights);
}

// How far in from the left a low ray meets ink, in pens, and how far the top of a hole of the lower right lies inside
// the right side.
void RuleA3123(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    if (const auto strokeIn = run.HitFromLeft(716_fx))
        run.PushRatio(run.FromInkLeft(strokeIn), run.PenWidth());
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(-50).LargestChildContourInRect(run.Region(358_fx, 358_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(run.FromInkRight(hole.ExtremePixel(-100)), run.Width());
    else
        run.PushUndefined();
}

// The holes of the right half's upper right piece, and the deepest bay of the right half's right side, in pens.
void RuleA3125(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    run.PushCount(ContourOf(upperRight).HoleCount(3072_fx));
    if (const auto rightSide = Between(upperRight, lowerRight))
        run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The strokes that a middle ray from the left crosses, the gap between the leftmost piece and the piece the ray first
// comes out of, and the holes of the leftmost piece. A leftmost piece apart from the right with one tall hole, crossed
// by three strokes, is the first reading.
void RuleA3126(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    const int crossings = run.RayCrossings(run.RayFromLeft(512_fx));
    run.PushCount(crossings);
    const CConnectedContour leftPiece = ContourOf(leftmost);
    const auto strokeOut = run.ExitFromLeft(512_fx);
    if (strokeOut && !strokeOut.SameContour(leftmost))
        run.PushRatio(leftPiece.DistanceToWholeContour(ContourOf(strokeOut)).LengthFixed(), run.PenWidth());
    else
        run.PushUndefined();
    run.PushCount(leftPiece.HoleCount(3072_fx));
    if (!leftmost.SameContour(rightmost) && leftPiece.HoleCount(run.Height() * 512_fx) == 1 && crossings == 6)
        return run.FirstWins();
    run.PushPair(DistancesThenWeights);
}

// The strokes that a middle ray from the left and a ray from the top at a quarter of the width cross, and whether a
// ray from the lower left towards the upper right comes out of its own piece.
void RuleA3127(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(135);
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushCount(run.RayCrossings(run.RayFromTop(256_fx)));
    run.PushFlag(lowerLeft.SameContour(run.Exit(lowerLeft, -45)));
    if (run.IsBold())
        run.PushPair(DistancesThenWeights);
    else
        run.PushPair(Weights);
}

// How far the top lies inside the left side, against the width.
void RuleA3128(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(Pixels(run.ImageRect().left + 1 - CPlace(run.Extreme(-100)).X()), run.Width());
}

// How far the upper and the lower right lie inside the right side.
void RuleA3129(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(50)), run.Width());
}

// How far the upper right lies from the right side, how far above the bottom a hole at the right ends, the bay from
// the left of the right side and where it lies against that hole, and, with a hole at the left, the notch from below
// of the bottom.
void RuleA3130(CDiffRun& run) {
    run.PushPair(OmnifontDistanceScoreAndWeight);
    run.PushRatio(FromRight(run.ImageRect(), run.Extreme(-77)), run.Width());
    const auto hole = run.ContourAt(-70).LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(Pixels(run.ImageRect().bottom - 1 - hole.BoundingRect().bottom), run.Height());
    else
        run.PushUndefined();
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(70));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto bay = rightSide && hole ? rightSide.ConcavityPixel(180, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(DeltaX(bay, hole.BoundingRect().Center()), run.PenWidth());
    else
        run.PushUndefined();
    const auto leftHole = run.ContourAt(-130).LargestChildContourInRect(run.Region(0_fx, 0_fx, 512_fx, 1024_fx));
    const auto bottom = Between(run.Extreme(70), run.Extreme(130));
    if (leftHole && bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// How far a tall hole of the upper left piece lies from the middle column, and how many tall holes that piece has.
void RuleA3131(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CConnectedContour piece = run.ContourAt(-130);
    const auto hole = piece.LargestChildContourInRect(run.ImageRect());
    if (hole && ContourHeight(hole) > run.Height() * 256_fx)
        run.PushRatio(Abs(DeltaX(hole.BoundingRect().Center(), run.Center())), run.Width());
    else
        run.PushUndefined();
    run.PushCount(piece.HoleCount(run.Height() * 256_fx));
}

// How thick the stroke that a ray from the top meets at a quarter of the width is, in the lower half's pen widths,
// what rays from the upper and the lower left towards the right come out into, the holes of the upper left piece,
// the bay from above of the upper left, and whether the image is low against the pen. A small piece under the top
// stroke above the middle row, or a small piece apart behind the upper left, is the second reading.
void RuleA3132(CDiffRun& run) {
    const CFixedNumber lowerPen = run.PenWidthInRect(run.BottomHalf());
    const auto topIn = run.HitFromTop(256_fx);
    const auto topOut = run.ExitFromTop(256_fx);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (topIn && topOut && !topIn.SameContour(topOut)) {
        const CConnectedContour underTop = ContourOf(topOut);
        if (DeltaY(run.Center(), underTop.ExtremePixel(90)) >= 0_fx &&
            // Never false in bold, on the next line but one: a piece's height counts its rows of pixels, at least one,
            // so there its width is never asked.
            Abs(DeltaX(underTop.OuterRect().Center(), topOut)) <= Max(lowerPen, 2048_fx) &&
            (run.IsBold() ? ContourHeight(underTop) >= 1024_fx || ContourWidth(underTop) >= 1024_fx
                          : ContourHeight(underTop) > 1024_fx || ContourWidth(underTop) > 1024_fx))
            return run.SecondWins();
    }
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (topIn && topOut && topIn.SameContour(topOut))
        run.PushRatio(DeltaY(topOut, topIn) + 1024_fx, lowerPen);
    else
        run.PushUndefined();

    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    const auto behindUpperLeft = run.Exit(upperLeft, 45);
    // Never true: a ray from a pixel of ink comes out of it, the frame keeping paper all round the ink.
    if (!behindUpperLeft) {
        run.PushUndefined(3);
    } else {
        if (const auto behindLowerLeft = run.Exit(lowerLeft, -45))
            run.PushFlag(behindUpperLeft.SameContour(behindLowerLeft));
        else
            run.PushUndefined();
        if (!upperLeft.SameContour(behindUpperLeft)) {
            const CConnectedContour tucked = ContourOf(behindUpperLeft);
            const CFixedNumber diagonal = Pixels(tucked.OuterRect().Diagonal().Length());
            if (diagonal > 4096_fx && diagonal < run.Height() * 409_fx &&
                DeltaY(Segment(upperLeft, lowerLeft).PointAt(512_fx), tucked.ExtremePixel(90)) >= 0_fx)
                return run.SecondWins();
        }
        run.PushRatio(DeltaY(behindUpperLeft, upperLeft), lowerPen);
        run.PushFlag(ContourOf(upperLeft).HasHoleLargerThan(3072_fx));
    }
    run.PushPair(DistancesThenWeights);

    const auto upperLeftSide = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 180),
                                       run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -30));
    if (upperLeftSide && upperLeftSide.ConcavityDepth(90, Bend::Left) < run.Height() * 716_fx)
        run.PushRatio(upperLeftSide.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    run.PushFlag(run.Height() / run.PenWidth() < 3584_fx);
}

// The dent of a hole in the left three quarters of the leftmost piece, in widths.
void RuleA3133(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = run.ContourAt(180).LargestChildContourInRect(run.Region(0_fx, 0_fx, 768_fx, 1024_fx));
    if (hole)
        run.PushRatio(hole.HullDeviation(1024_fx), run.Width());
    else
        run.PushUndefined();
}

// Where the left half's bottom lies against the lower half's left end, in pens, and the bays from the left and from
// above of the bottom between the halves' lowest pixels, or, for a left piece apart, of that whole piece.
void RuleA3134(CDiffRun& run) {
    const auto lowerLeftEnd = run.Extreme(run.BottomHalf(), 170);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaX(leftBottom, lowerLeftEnd), run.PenWidth());
    run.PushRatio(DeltaY(leftBottom, lowerLeftEnd), run.PenWidth());
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    if (const auto bottom = Between(rightBottom, leftBottom)) {
        const CFixedNumber width = BoxWidth(bottom) + 1024_fx;
        run.PushRatio(bottom.ConcavityDepth(180, Bend::Left), width);
        run.PushRatio(bottom.ConcavityDepth(90, Bend::Left), width);
    } else if (const auto leftPiece = Between(leftBottom.Next(1), leftBottom)) {
        const CFixedNumber width = BoxWidth(leftPiece) + 1024_fx;
        run.PushRatio(leftPiece.ConcavityDepth(90, Bend::Left), width);
        run.PushRatio(leftPiece.ConcavityDepth(180, Bend::Left), width);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {3117, RuleA3117, 6},
    {3118, RuleA3118, 15},
    {3119, RuleA3119, 4},
    {3120, DistancesThenWeightsWithoutRaster},
    {3121, RuleA3121, 7},
    {3122, RuleA3122, 6},
    {3123, RuleA3123, 7},
    {3124, DistancesThenWeights},
    {3125, RuleA3125, 9},
    {3126, RuleA3126, 10},
    {3127, RuleA3127, CFeatureCount(7).But(Font::Bold, 10)},
    {3128, RuleA3128, 6},
    {3129, RuleA3129, 7},
    {3130, RuleA3130, 8},
    {3131, RuleA3131, 7},
    {3132, RuleA3132, 13},
    {3133, RuleA3133, 6},
    {3134, RuleA3134, 8},
};

extern constexpr CDiffTable RulesA3117To3134 = Rows;

}  // namespace Draveth::Rules
