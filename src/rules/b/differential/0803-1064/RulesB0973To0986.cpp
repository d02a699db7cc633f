#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA644, RuleA2265;

// Whether the top and the bottom are two pieces, whether the two sides between them come within half a pen of each
// other high up, and how far the left lies from the middle row, in heights.
void RuleB974(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    run.PushFlag(!top.SameContour(bottom));
    const auto leftSide = Between(bottom.Next(3), top.Prev(3));
    const auto rightSide = Between(top.Next(3), bottom.Prev(3));
    if (leftSide && rightSide) {
        const CImageSegment gap = leftSide.DistanceTo(rightSide);
        run.PushFlag(gap.LengthFixed() + 1_px < run.PenWidth() * 512_fx &&
                     DeltaY(gap.start, top) < run.Height() * 409_fx);
    } else {
        run.PushUndefined();
    }
    const auto left = run.Extreme(180);
    run.PushRatio(Abs(Pixels(CPlace(run.Center()).Y() - CPlace(left).Y())), run.Height());
    run.PushPair(Weights);
}

// A single deep tip to the right in the right side is the second reading. Otherwise the right side's deepest bay
// from the right and its bay from below, in widths, and the raster classifier's distance between the readings.
void RuleB975(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    const auto rightSide = Between(upperRight, lowerRight);
    const CFixedNumber innerWidth = run.Width() - 1_px;
    if (rightSide && rightSide.ConcavityDepth(0, Bend::Right) > Max(innerWidth * 307_fx, 2048_fx) &&
        rightSide.ConcavityCount(0, 1024_fx, Bend::Right) == 1)
        return run.SecondWins();
    run.PushNumber(ConcavityRatio(rightSide, 0, innerWidth));
    run.PushNumber(BayRatio(rightSide, 90, innerWidth));
    run.PushPair(Weights + RasterPairDistance);
}

// The tips each way of the stroke that a ray from the left crosses high up, and the bay from the left of the stroke's
// right side down to where a low ray leaves the ink, in widths.
void RuleB976(CDiffRun& run) {
    const CImageLine highRay = run.RayFromLeft(256_fx);
    const auto highHit = run.Hit(highRay);
    const auto highExit = run.Exit(highRay);
    const auto lowExit = run.ExitFromLeft(768_fx);
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const auto stroke = Between(highHit, highExit);
    if (stroke)
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right) - stroke.ConcavityDepth(180, Bend::Right), innerWidth);
    else
        run.PushUndefined();
    run.PushNumber(BayRatio(Between(highExit, lowExit), 180, innerWidth));
    run.PushPair(Weights);
}

// The pieces taller than three tenths of the height, and the aspect ratio.
void PushTallPiecesAndAspect(CDiffRun& run) {
    run.PushCount(run.CountContours(run.Height() * 307_fx));
    run.PushRatio(run.Height(), run.Width());
}

void RuleB977(CDiffRun& run) {
    PushTallPiecesAndAspect(run);
    run.PushPair(Weights);
}

// How the left side swells, in widths, and how far the left lies from the middle row, in heights.
void RuleB980(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(100);
    run.PushNumber(BulgeRatio(Between(bottom, top), run.Width()));
    const auto left = run.Extreme(180);
    run.PushRatio(Abs(Pixels(CPlace(run.Center()).Y() - CPlace(left).Y())), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The aspect ratio, and how far the bottom lies above the base line, in heights.
void RuleB981(CDiffRun& run) {
    run.PushRatio(run.Height(), run.Width());
    run.PushRatio(Pixels(run.BaseRow() - run.ImageRect().bottom), run.Height());
    run.PushPair(DistancesThenWeights);
}

namespace {

/// Whether the upper piece is more than a pixel tall and lower than a share of the height, and the lower piece taller
/// than three fifths of the height.
bool IsLowPieceOverTall(const CDiffRun& run, const CConnectedContour& upperPiece, const CConnectedContour& lowerPiece,
                        CFixedNumber lowShare) {
    return ContourHeight(upperPiece) < run.Height() * lowShare && ContourHeight(upperPiece) > 1_px &&
           ContourHeight(lowerPiece) > run.Height() * 614_fx;
}

}  // namespace

// A low piece at the upper right over a tall bottom piece is the second reading. Otherwise, for one piece, the bay
// from the left of the upper right and how far it lies right of the lower right of the top half, in pens of the ink.
void RuleB983(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidthInRect(run.ImageRect());
    const auto upperRight = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    if (!upperRight.SameContour(bottom)) {
        const auto upperPiece = ContourOf(upperRight);
        const auto lowerPiece = ContourOf(bottom);
        if (IsLowPieceOverTall(run, upperPiece, lowerPiece, 337_fx))
            return run.SecondWins();
    }
    if (upperRight.SameContour(bottom)) {
        const auto lowInTop = run.Extreme(run.TopHalf(), 80);
        run.PushNumber(ConcavityRatio(Between(upperRight, lowInTop), 180, pen));
        run.PushRatio(DeltaX(upperRight, lowInTop), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WithoutContour(Distances) + Weights);
}

// A low top piece over a tall bottom one is the second reading, a low bottom piece under a tall top one the first.
// For one piece, the two sides coming within half a pen of each other high up are the second reading; otherwise how
// near they come in pens and how far below it the bottom lies, and the pieces.
void RuleB984(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidthInRect(run.ImageRect());
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto upperPiece = ContourOf(top);
        const auto lowerPiece = ContourOf(bottom);
        if (IsLowPieceOverTall(run, upperPiece, lowerPiece, 307_fx))
            return run.SecondWins();
        if (ContourHeight(lowerPiece) < run.Height() * 307_fx && ContourHeight(upperPiece) > run.Height() * 614_fx)
            return run.FirstWins();
    }
    if (top.SameContour(bottom)) {
        const auto upperLeft = run.Extreme(run.TopHalf(), -170);
        const auto upperRight = run.Extreme(run.TopHalf(), -10);
        const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
        const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
        const auto leftSide = Between(lowerLeft, upperLeft);
        const auto rightSide = Between(upperRight, lowerRight);
        if (leftSide && rightSide) {
            const CImageSegment gap = leftSide.DistanceTo(rightSide);
            const CImagePoint gapMiddle = gap.PointAt(512_fx);
            if (gap.LengthFixed() + 1_px < pen * 512_fx && DeltaY(gapMiddle, top) < run.Height() * 256_fx)
                return run.SecondWins();
            run.PushRatio(gap.LengthFixed() + 1_px, pen);
            run.PushRatio(DeltaY(bottom, gapMiddle), run.Height());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(1024_fx));
    run.PushPair({OmnifontPairScore, OmnifontWeight});
}

// The holes of the lower right's piece, the aspect ratio, and the strokes that a ray down the middle crosses.
void RuleB985(CDiffRun& run) {
    const auto piece = ContourOf(run.Extreme(run.BottomHalf(), 80));
    run.PushCount(piece.HoleCount(2048_fx));
    run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);
    run.PushCount(run.RayCrossings(run.RayFromTop(512_fx)));
    run.PushPair(Weights);
}

// Nothing in italics. The bays each way of the top of the bottom half, in pens of the ink.
void RuleB986(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto right = run.Extreme(run.BottomHalf(), -80);
    const auto left = run.Extreme(run.BottomHalf(), -100);
    const auto top = Between(right, left);
    const CFixedNumber pen = run.PenWidthInRect(run.ImageRect());
    run.PushNumber(ConcavityRatio(top, 0, pen));
    run.PushNumber(ConcavityRatio(top, 180, pen));
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {973, RuleA644, 11},         {974, RuleB974, 7},
    {975, RuleB975, 7},          {976, RuleB976, 6},
    {977, RuleB977, 6},          {978, RuleA2265, 12},
    {979, DistancesThenWeights}, {980, RuleB980, 9},
    {981, RuleB981, 9},          {982, WithoutContour(Weights)},  // module B's 573
    {983, RuleB983, 8},          {984, RuleB984, 5},
    {985, RuleB985, 7},          {986, RuleB986, CFeatureCount(9).But(Font::Italic, 0)},
};

extern constexpr CDiffTable RulesB0973To0986 = Rows;

}  // namespace Draveth::Rules
