#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieceSpread.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

// Three pieces are the first reading; for a top piece apart from the bottom, its tilt, its slant and where its lowest
// pixel lies; the pieces longer than two pixels, and where the upper left lies across the width.
void RuleA2392(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (LieOnThreePieces(upperLeft, upperRight, bottom) && run.CountContours(2_px) == 3)
        return run.FirstWins();

    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const auto topPiece = ContourOf(upperLeft);
        const auto right = topPiece.ExtremePixel(-10);
        const auto left = topPiece.ExtremePixel(-170);
        run.PushRatio(DeltaY(left, right), ContourHeight(topPiece) + 1_px);
        run.PushRatio(topPiece.ExtentAlong(145) + 1_px, topPiece.ExtentAlong(55) + 1_px);
        run.PushRatio(run.FromInkLeft(topPiece.ExtremePixel(80)), run.Width());
    } else {
        run.PushUndefined(3);
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

// Three pieces are the first reading; for a top piece apart from the bottom, the bay under it and how its upper
// corners lie, across its width; the pieces longer than two pixels, and how far the top right lies inside the right.
void RuleA2393(CDiffRun& run) {
    if (PushTopPieceSpreadOrSettle(run))
        return;
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

// How low the right of the upper two thirds lies, the holes of its piece, and the aspect ratio.
void RuleA2394(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 10);
    const auto piece = ContourOf(upperRight);
    run.PushRatio(run.FromInkTop(upperRight), run.Height());
    run.PushCount(piece.HoleCount(512_fx));
    run.PushRatio(run.Height(), run.Width());
}

// A hole in the middle of the lowest piece, and whether that piece has two holes.
void RuleA2395(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowestPiece = run.ContourAt(90);
    run.PushFlag(HasHoleTallerThan(lowestPiece, run.Region(0_fx, 153_fx, 1024_fx, 665_fx), 1_px));
    run.PushFlag(lowestPiece.HoleCount(1024_fx) == 2);
}

// Two low pieces of like length beside a third are the first reading; the bend of the left side down to where a ray
// from the left meets ink left of the middle, and the pieces longer than two pixels.
void RuleA2396(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightPiece = ContourOf(upperRight);
    if (AreLowTwinsBesideThird(run, upperLeft, upperRight, bottom, leftPiece, rightPiece))
        return run.FirstWins();

    const auto leftHit = run.HitFromLeft(409_fx);
    const auto leftSide = Between(run.Extreme(135), leftHit);
    if (leftSide && DeltaX(run.Center(), leftHit) > 0_fx)
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// The holes of the low piece; three pieces are then the first reading; for a top piece apart from the bottom, its
// bays from above less those from below; and where the bottom lies against the low left.
void RuleA2397(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(100);
    const auto lowPiece = ContourOf(bottom);
    run.PushCount(lowPiece.HoleCount(1024_fx));
    if (LieOnThreePieces(upperLeft, upperRight, bottom) && run.CountContours(2_px) == 3)
        return run.FirstWins();

    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const auto topPiece = ContourOf(upperLeft);
        const auto right = topPiece.ExtremePixel(0);
        const auto left = topPiece.ExtremePixel(180);
        const auto underside = Between(right, left);
        const auto topside = Between(left, right);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (underside && topside)
            run.PushRatio(underside.ConcavityDepth(-90, Bend::Left) - topside.ConcavityDepth(90, Bend::Left),
                          ContourHeight(topPiece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto lowLeft = run.Extreme(run.BottomHalf(), 170);
    const CFixedNumber span = run.Width() - 1_px;
    run.PushRatio(DeltaY(bottom, lowLeft), span);
    run.PushRatio(DeltaX(bottom, lowLeft), span);
    run.PushPair(Weights);
}

// Three pieces are the first reading; for a top piece apart from the bottom, its bays from above less those from
// below and how low its right lies, across its width; the pieces longer than two pixels.
void RuleA2398(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    if (LieOnThreePieces(bottom, upperLeft, upperRight) && run.CountContours(2_px) == 3)
        return run.FirstWins();

    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom)) {
        const auto topPiece = ContourOf(upperLeft);
        const auto right = topPiece.ExtremePixel(0);
        const auto left = topPiece.ExtremePixel(180);
        const auto underside = Between(right, left);
        const auto topside = Between(left, right);
        const CFixedNumber pieceWidth = ContourWidth(topPiece) + 1_px;
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (underside && topside)
            run.PushRatio(underside.ConcavityDepth(-90, Bend::Left) - topside.ConcavityDepth(90, Bend::Left),
                          pieceWidth);
        else
            run.PushUndefined();
        run.PushRatio(DeltaY(right, upperLeft), pieceWidth);
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// Three pieces are the first reading; the bays of the top from above and from below, in pens; one piece whose top
// has a deep bay with both sides rising is the first reading too.
void RuleA2399(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    if (LieOnThreePieces(bottom, upperLeft, upperRight) && run.CountContours(1_px) == 3)
        return run.FirstWins();

    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
    else
        run.PushUndefined();
    if (upperRight.SameContour(upperLeft) && !bottom.SameContour(upperLeft)) {
        const auto under = Between(upperRight, upperLeft);
        if (under)
            run.PushRatio(under.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (upperRight.SameContour(upperLeft) && bottom.SameContour(upperLeft) && HasDeepBayBetweenRisingSides(top))
        return run.FirstWins();
    run.PushPair(WeightsThenDistances);
}

// The pieces and the top strip.
void RuleA2400(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    PushTopStrip(run);
}

constexpr CDiffSlot Rows[] = {
    {2392, RuleA2392, 12}, {2393, RuleA2393, 11}, {2394, RuleA2394, 10}, {2395, RuleA2395, 9},  {2396, RuleA2396, 6},
    {2397, RuleA2397, 8},  {2398, RuleA2398, 7},  {2399, RuleA2399, 9},  {2400, RuleA2400, 12},
};
extern constexpr CDiffTable RulesA2392To2400 = Rows;

}  // namespace Draveth::Rules
