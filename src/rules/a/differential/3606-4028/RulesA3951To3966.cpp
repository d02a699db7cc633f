#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieceBays.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

namespace {

/// Where the bottom of the bay in a stretch of the top lies from the middle of the stretch, when the stretch is lower
/// than three tenths of the height.
void PushBayFromMiddle(CDiffRun& run, const CSingleContourPart& stretch, int direction) {
    if (stretch && BoxHeight(stretch) < 307_fx * run.Height()) {
        if (const auto bay = stretch.ConcavityPixel(direction, Bend::Left)) {
            run.PushRatio(DeltaX(bay, stretch.BoundingRect().Center()), run.PenWidth());
            return;
        }
    }
    run.PushUndefined();
}

}  // namespace

// The bay seen slantwise from the upper left in the lower right, from the right end down to the bottom.
void RuleA3951(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const auto bottommost = run.Extreme(90);
    const auto right = run.Extreme(15);
    if (const auto lowerRight = Between(right, bottommost))
        run.PushRatio(lowerRight.ConcavityDepth(-125, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Where the right end of the lower half lies against the bottom of the right half, and the bays from both sides of the
// first stroke that a low ray from the right crosses slanting down.
void RuleA3952(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 85);
    const auto lowRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(lowRight, lowerRight), run.Width());
    run.PushRatio(DeltaY(lowerRight, lowRight), run.Height());
    const CImagePoint rightSide = run.ImageRect().RightSide().PointAt(716_fx);
    const auto strokeIn = run.Hit(rightSide, 189);
    const auto strokeOut = run.Exit(rightSide, 189);
    if (const auto stroke = Between(strokeIn, strokeOut))
        run.PushRatio(stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far the lower left of the lower half lies below its lower right.
void RuleA3953(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 50);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 145);
    run.PushRatio(DeltaY(lowerLeft, lowerRight), run.Height());
}

// The height of the top piece.
void RuleA3955(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(ContourHeight(run.ContourAt(-90)), run.Height());
}

// A low upper left piece apart from the bottommost one is the second reading. Otherwise the rise and the bay between
// the upper left and upper right, the bays of the left side up to the upper left, and the holes and the lower left bay
// of the upper left piece when it takes the whole height.
void RuleA3956(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto bottommost = run.Extreme(90);
    const CConnectedContour piece = ContourOf(upperLeft);
    if (!upperLeft.SameContour(bottommost) && ContourHeight(piece) < 307_fx * run.Height())
        return run.SecondWins();
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    run.PushRatio(DeltaY(upperRight, upperLeft), run.Width());
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.MaxConcavityDepth(90), BoxWidth(top) + 1024_fx);
    else
        run.PushUndefined();
    const auto leftEnd = run.Extreme(run.TopHalf(), 120);
    if (const auto leftSide = Between(leftEnd, upperLeft)) {
        run.PushRatio(leftSide.ConcavityDepth(135, Bend::Right), run.PenWidth());
        run.PushCount(leftSide.ConcavityCount(10, 512_fx * run.PenWidth(), Bend::Left));
    } else {
        run.PushUndefined(2);
    }
    if (BoxHeight(piece) + 2048_fx == run.Height()) {
        run.PushFlag(piece.HoleCount(1024_fx) == 2);
        const auto upperLeftOfPiece = piece.ExtremePixel(-150);
        const auto leftOfPiece = piece.ExtremePixel(170);
        if (const auto leftSide = Between(leftOfPiece, upperLeftOfPiece)) {
            run.PushFlag(leftSide.ConcavityCount(0, 1024_fx, Bend::Left) == 2);
            run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// Three pieces, two small ones at the upper left and upper right over a tall one at the bottom, are the first reading.
void RuleA3957(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottommost = run.Extreme(90);
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottommost) &&
        !upperRight.SameContour(bottommost) && run.CountContours(3072_fx) == 3 &&
        ContourHeight(ContourOf(upperLeft)) < 307_fx * run.Height() &&
        ContourHeight(ContourOf(upperRight)) < 307_fx * run.Height() &&
        ContourHeight(ContourOf(bottommost)) > 614_fx * run.Height())
        return run.FirstWins();
    run.PushPair(Weights);
}

// How far the lower right piece stays from the lower right corner, the bay from above in the lower outline, and the
// tip and opening from the right of the lower right piece's right side.
void RuleA3958(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour lowerRightPiece = run.ContourAt(35);
    run.PushRatio(lowerRightPiece.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
    if (const auto lowerOutline = Between(run.Extreme(10), run.Extreme(150)))
        run.PushRatio(lowerOutline.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const CConnectedContour piece = run.ContourAt(50);
    if (ContourHeight(piece) < 890_fx * run.Height()) {
        const auto bottom = piece.ExtremePixel(87);
        const auto top = piece.ExtremePixelInRect(-87, run.Region(716_fx, 0_fx, 1024_fx, 1024_fx));
        if (const auto rightSide = Between(top, bottom)) {
            run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
            run.PushRatio(Pixels(rightSide.ConcavityOpening(0, Bend::Right)), run.Height());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
}

// Whether the upper left and upper right lie on different pieces, where the bays of the upper and the lower stretch
// between them lie, and how far the lower right piece stays from the lower right corner.
void RuleA3959(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperLeft = run.Extreme(-130);
    const auto upperRight = run.Extreme(-30);
    run.PushFlag(!upperLeft.SameContour(upperRight));
    PushBayFromMiddle(run, Between(upperLeft, upperRight), 90);
    PushBayFromMiddle(run, Between(upperRight, upperLeft), -90);
    const CConnectedContour lowerRightPiece = run.ContourAt(45);
    run.PushRatio(lowerRightPiece.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
}

// The holes of the rightmost piece.
void RuleA3961(CDiffRun& run) {
    run.PushCount(run.ContourAt(0).HoleCount(2048_fx));
    run.PushPair(Weights);
}

// Whether the tip from the right in the upper left is deep, and how far the lower left piece stays from the lower left
// corner.
void RuleA3962(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 512_fx), -35);
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 512_fx), 135);
    if (const auto corner = Between(lowerLeft, upperRight))
        run.PushFlag(corner.ConcavityDepth(180, Bend::Right) > 204_fx * run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.ContourAt(130).DistanceToPoint(run.PointAt(0_fx, 1024_fx)), run.Width());
}

// The length of the stroke that a ray down from the top crosses near the right; a middling one is the second reading.
// Then the heights of the holes in the right half and in the upper right.
void RuleA3964(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImagePoint top = run.ImageRect().TopSide().PointAt(768_fx);
    const auto strokeOut = run.Exit(top, 90);
    const auto strokeIn = run.Hit(top, 90);
    if (const auto stroke = Between(strokeOut, strokeIn)) {
        run.PushRatio(Pixels(stroke.Length()), run.Width());
        if (Pixels(stroke.Length()) < 716_fx * run.Width() && Pixels(stroke.Length()) > 512_fx * run.Width())
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }
    PushHoleHeight(run, run.ContourAt(75), run.RightHalf());
    PushHoleHeight(run, run.ContourAt(-35), run.Region(512_fx, 0_fx, 1024_fx, 512_fx));
}

// How far the bottom lies below the base line, and the number of pieces.
void RuleA3965(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterWeight, ContourWeight});
    PushReachBelowLine(run);
    run.PushCount(run.CountContours(3072_fx));
}

// The bay from below in the top.
void RuleA3966(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    if (const auto top = run.Outline(-150, -30))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3951, RuleA3951, 11},
    {3952, RuleA3952, 7},
    {3953, RuleA3953, 8},
    {3954, DistancesThenWeightsWithoutContour},
    {3955, RuleA3955, 8},
    {3956, RuleA3956, 14},
    {3957, RuleA3957, 4, Sight::Blind},
    {3958, RuleA3958, 11},
    {3959, RuleA3959, 11},
    {3960, DistancesThenWeights},
    {3961, RuleA3961, 5},
    {3962, RuleA3962, 9},
    {3963, DistancesThenWeightsWithoutContour},
    {3964, RuleA3964, 10},
    {3965, RuleA3965, 5},
    {3966, RuleA3966, 8},
};

extern constexpr CDiffTable RulesA3951To3966 = Rows;

}  // namespace Draveth::Rules
