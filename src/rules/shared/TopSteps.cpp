/*
 * Compares pieces and the bays beside them, from the top piece down to the lower right.
 * PushLowerRightAndBayBelowHole passes its own lower right and unit on to
 * PushBayBetweenRaysFromHole, so all its distances share one scale. Measures that do not apply are
 * pushed as undefined to keep the number of features fixed, except where the pair is settled
 * early.
 */
#include "rules/shared/TopSteps.h"

namespace Draveth::Rules {

void PushBayBetweenRaysFromHole(CDiffRun& run, const CContourPixel& lowerRight, CFixedNumber unit) {
    const auto piece = ContourOf(lowerRight);
    const auto hole = piece.LargestChildContourInRect(piece.BoundingRect());
    if (ContourHeight(piece) <= 512_fx * run.Height() || !hole)
        return run.PushUndefined(3);
    const CImagePoint middle = hole.BoundingRect().Center();
    const auto below = run.Exit(middle, 90);
    const auto right = run.Exit(middle, 0);
    if (!below || !right || !lowerRight.SameContour(below))
        return run.PushUndefined(3);
    const auto bay = Between(right, below);
    // The stretch must have its top in the row where it begins; if it climbs above the right ray's
    // exit, all three features are undefined.
    if (bay && CPlace(right).Y() == CPlace(bay.ExtremePixel(-90)).Y()) {
        run.PushRatio(bay.ConcavityDepth(90, Bend::Left), unit);
        run.PushRatio(Pixels(bay.MaxConcavityOpening(90)), unit);
        run.PushRatio(bay.HullDeviation(Bend::Right), unit);
    } else {
        run.PushUndefined(3);
    }
}

bool AreLikeLowPieces(const CDiffRun& run, const CContourPixel& first, const CContourPixel& second) {
    const auto firstPiece = ContourOf(first);
    const auto secondPiece = ContourOf(second);
    const CFixedNumber limit = 307_fx * run.Height();
    if (ContourHeight(firstPiece) >= limit || ContourHeight(secondPiece) >= limit)
        return false;
    const int firstLength = firstPiece.Length();
    const int secondLength = secondPiece.Length();
    // Lengths of 30 and 50 pass, with a difference of 20 below 30; 30 and 60 do not.
    return Abs(firstLength - secondLength) < Min(firstLength, secondLength);
}

bool SettlesByTallTopPieceOrPushesIt(CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom) {
    if (top.SameContour(bottom)) {
        run.PushUndefined(4);
        return false;
    }
    const auto piece = ContourOf(top);
    if (ContourHeight(piece) < 3_px) {
        run.PushUndefined(4);
        return false;
    }
    const CFixedNumber pieceHeight = ContourHeight(piece);
    run.PushRatio(piece.HullDeviation(), pieceHeight);
    const auto leftEnd = piece.ExtremePixel(175);
    const auto rightEnd = piece.ExtremePixel(5);
    // When the piece's right end is the given top pixel itself, the second reading wins, with only
    // the hull feature pushed so far.
    if (rightEnd.Point() == top.Point()) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(DeltaY(leftEnd, rightEnd), pieceHeight);
    run.PushRatio(DeltaX(leftEnd, top), pieceHeight);
    // From the right end to the left end the contour runs along the underside, so it is the bulge
    // of that side that is pushed.
    const auto leftSide = Between(rightEnd, leftEnd);
    if (leftSide)
        run.PushRatio(leftSide.ChordDeviationPos(), BoxWidth(leftSide) + 1_px);
    else
        run.PushUndefined();
    return false;
}

void PushLowerRightAndBayBelowHole(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    const CFixedNumber unit = run.Width() - 1_px;
    run.PushRatio(DeltaX(bottomRight, lowerRight), unit);
    run.PushRatio(DeltaY(lowerRight, bottomRight), unit);
    PushBayBetweenRaysFromHole(run, lowerRight, unit);
    run.PushPair(DistancesThenWeights);
}

}  // namespace Draveth::Rules
