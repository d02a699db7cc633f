#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2953;
void PushPiecesUnderTopAndAcross(CDiffRun& run);
void PushTallLeftPiece(CDiffRun& run, const CContourPixel& upperLeft, CFixedNumber pen);

namespace {

/// The pair score, the raster and contour distances, then the weights with the pair score once more.
constexpr CPairBlock ScoreTwoDistancesThenWeights =
    OmnifontPairScore + CPairBlock{RasterDistance, ContourDistance} + Weights;

/// The bay from the right between the right half's upper right and the top half's lower right, in pens. Gives that
/// upper right.
CContourPixel PushUpperRightBay(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto topLowerRight = run.Extreme(run.TopHalf(), 80);
    const auto rightSide = Between(upperRight, topLowerRight);
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    return upperRight;
}

}  // namespace

// The bay of the upper right and how far its lower right lies left of it, in pens; a small upper right piece apart from
// the lower right and the left, with the lower right's piece below it, is the second reading outside italics; then the
// count of pieces.
void RuleB1224(CDiffRun& run) {
    const auto upperRight = PushUpperRightBay(run);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(180);
    run.PushRatio(DeltaX(upperRight, lowerRight), run.PenWidth());
    if (!run.IsItalic() && !upperRight.SameContour(lowerRight) && !upperRight.SameContour(leftmost)) {
        const CConnectedContour upperPiece = ContourOf(upperRight);
        const CConnectedContour lowerPiece = ContourOf(lowerRight);
        if (ContourHeight(upperPiece) >= 2_px && ContourWidth(upperPiece) >= 2_px &&
            ContourHeight(upperPiece) < run.Height() * 409_fx &&
            DeltaY(lowerPiece.ExtremePixel(-90), upperPiece.ExtremePixel(90)) > 0_fx)
            return run.SecondWins();
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// The bay of the upper right in pens, and the count of pieces.
void RuleB1225(CDiffRun& run) {
    PushUpperRightBay(run);
    run.PushCount(run.CountContours(2_px));
    run.PushPair(ScoreTwoDistancesThenWeights);
}

// Where the piece under a ray from the top lies and how tall it is, the bend and mouth of the right side, and a piece
// reached from the lower right toward the upper left: the opening of module A's 2954.
void RuleB1227(CDiffRun& run) {
    PushPiecesUnderTopAndAcross(run);
    run.PushPair(DistancesThenWeights);
}

// For an upper left piece apart from the upper right and taller than three quarters: how its ink leans, how its
// corners lie from the low top and the lower left, and the dip of its top; for one piece, how far the upper left
// reaches against the gap behind the next stroke from the left.
void RuleB1228(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.RightHalf(), -35);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -150);
    if (upperRight.SameContour(upperLeft))
        run.PushUndefined(5);
    else
        PushTallLeftPiece(run, upperLeft, pen);
    if (upperRight.SameContour(upperLeft)) {
        const auto left = run.Extreme(run.TopHalf(), 100);
        const auto strokeEnd = run.Exit(left, 0);
        const auto nextStroke = run.Hit(left, 0);
        // Never true: the ray starts on ink, so it comes out of it, and any stroke it meets after that lies further
        // right.
        if (!strokeEnd || !nextStroke || DeltaX(nextStroke, strokeEnd) <= 0_fx)
            run.PushUndefined();
        else
            run.PushRatio(DeltaX(left, upperLeft), DeltaX(nextStroke, strokeEnd));
    } else {
        run.PushUndefined();
    }
    run.PushPair(ScoreThenDistances);
}

// Slot 1226 has a description of its own, which asks what the rule of module A bound to it measures; it is bound so
// that the code is written once, and a change to that rule changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1224, RuleB1224, 7},  {1225, RuleB1225, 9},
    {1226, RuleA2953, 12}, {1227, RuleB1227, CFeatureCount(14).But(Font::Bold, 12)},
    {1228, RuleB1228, 10},
};

extern constexpr CDiffTable RulesB1224To1228 = Rows;

}  // namespace Draveth::Rules
