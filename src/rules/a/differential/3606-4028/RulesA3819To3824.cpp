#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

namespace {

/// How far down the left end of a strip at the top lies below the top, then, when the top is not on the bottommost
/// piece, the proportions of the top's piece and how its upper and lower sides sag and swell.
void PushTopPiece(CDiffRun& run, CFixedNumber stripDepth, bool measuresStrip) {
    const auto top = run.Extreme(-95);
    if (measuresStrip) {
        const auto stripLeft = run.Extreme(TopStrip(run, stripDepth), 175);
        run.PushRatio(DeltaY(stripLeft, top), run.Height());
    } else {
        run.PushUndefined();
    }
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom))
        return run.PushUndefined(5);
    const auto piece = ContourOf(top);
    const auto left = piece.ExtremePixel(180);
    const auto right = piece.ExtremePixel(0);
    const auto lowest = piece.ExtremePixel(90);
    run.PushRatio(DeltaY(right, left), ContourHeight(piece) + 1_px);
    run.PushRatio(DeltaX(left, lowest), ContourWidth(piece) + 1_px);
    const auto upperSide = Between(left, right);
    if (upperSide)
        run.PushRatio(upperSide.ChordDeviationPos(), BoxHeight(upperSide) + 1_px);
    else
        run.PushUndefined();
    const auto lowerSide = Between(right, left);
    if (lowerSide)
        run.PushRatio(lowerSide.ChordDeviationNeg(), BoxHeight(lowerSide) + 1_px);
    else
        run.PushUndefined();
    // Never false: the stretch back between the same two pixels is there whenever the one forth is.
    if (upperSide && lowerSide)
        run.PushRatio(upperSide.MaxConcavityDepth(90) - lowerSide.MaxConcavityDepth(-90), ContourHeight(piece) + 1_px);
    else
        run.PushUndefined();
}

}  // namespace

// How low the left end of the top strip lies, and the shape of a top piece apart from the bottom one.
void RuleA3819(CDiffRun& run) {
    PushTopPiece(run, 153_fx, run.Height() > 10_px);
    run.PushPair(DistancesThenWeights);
}

// The bay in the top and how the upper corners differ in height; for a piece that holds both upper corners but not
// the bottom, its proportions and the bays and dents of its sides. A piece whose upper ends both lie farther right
// than its lower ones, with a bay in its lower or upper side, is the first reading.
void RuleA3820(CDiffRun& run) {
    PushUpperPieceWithBothSides(run, false);
}

// How low the left end of the upper quarter lies, and the shape of a top piece apart from the bottom one.
void RuleA3822(CDiffRun& run) {
    PushTopPiece(run, 256_fx, true);
    run.PushPair(CPairBlock{OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance} + WeightDifferences);
}

// The bay in the top and how the upper corners differ in height; for a piece that holds both upper corners but not
// the bottom, its proportions and the bays and dents of its sides. Upper corners of the image that both lie farther
// right than the piece's lower corners are the first reading.
void RuleA3823(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CUpperCorners corners = UpperCornersOf(run);
    const auto upperLeft = corners.left;
    const auto upperRight = corners.right;
    if (corners.top) {
        run.PushRatio(corners.top.MaxConcavityDepth(90), BoxWidth(corners.top));
        run.PushRatio(DeltaY(upperLeft, upperRight), pen);
    } else {
        run.PushUndefined(2);
    }
    if (!corners.AreOnUpperPiece()) {
        run.PushUndefined(9);
        return run.PushPair(DistancesThenWeights);
    }
    const auto [piece, lowerRightCorner, lowerLeftCorner, lowerSide] = PushUpperPieceSize(run, upperLeft);
    if (lowerSide)
        run.PushRatio(lowerSide.MaxConcavityDepth(-90), ContourWidth(piece));
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(lowerRightCorner, upperLeft), ContourWidth(piece));
    const auto upperSide = Between(lowerLeftCorner, lowerRightCorner);
    if (upperSide) {
        run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), ContourHeight(piece));
        run.PushRatio(upperSide.HullDeviation(Bend::Right), ContourWidth(piece));
    } else {
        run.PushUndefined(2);
    }
    PushBaysAroundMiddle(run, piece, lowerSide, upperSide);
    if (DeltaX(upperRight, lowerRightCorner) > 0_fx && DeltaX(upperLeft, lowerLeftCorner) > 0_fx)
        return run.FirstWins();
    run.PushPair(DistancesThenWeights);
}

// Where the right end of the bottom half lies against the right side's lower end, and the lean of the upper left of
// a tall bottom piece that does not hold the top.
void RuleA3824(CDiffRun& run) {
    PushLowerRightCorner(run);
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else if (const auto piece = ContourOf(bottom); ContourHeight(piece) > 614_fx * run.Height()) {
        const auto pieceTop = piece.ExtremePixel(-80);
        const auto upperRight = piece.ExtremePixelInRect(-10, piece.BoundingRect().TopHalf());
        run.PushRatio(DeltaX(upperRight, pieceTop), ContourHeight(piece));
        run.PushRatio(DeltaY(upperRight, pieceTop), ContourHeight(piece));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3819, RuleA3819, 13}, {3820, RuleA3820, 21}, {3821, DistancesThenWeights},
    {3822, RuleA3822, 13}, {3823, RuleA3823, 18}, {3824, RuleA3824, 11},
};

extern constexpr CDiffTable RulesA3819To3824 = Rows;

}  // namespace Draveth::Rules
