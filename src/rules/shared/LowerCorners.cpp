/*
 * Locates the corners of the two halves and pushes their shifts, the holes of the bottom piece and
 * the shape of the underside, with one more feature for normal type.
 */
#include "rules/shared/LowerCorners.h"

namespace Draveth::Rules {

void PushCornersAndBottom(CDiffRun& run) {
    const auto bottom = run.Extreme(run.BottomHalf(), -100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 150);
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const CFixedNumber leftShift = DeltaX(upperLeft, lowerLeft);
    // Bold type keeps the sign: an upper left 4 pixels left of the lower left counts as -4 there
    // and as 4 otherwise.
    run.PushRatio(run.IsBold() ? leftShift : Abs(leftShift), run.Width() - 1_px);
    run.PushRatio(DeltaX(lowerRight, upperRight), run.Width() - 1_px);
    const auto piece = ContourOf(bottom);
    if (run.IsTaller(piece, 819_fx))
        run.PushCount(piece.HoleCount(1_px));
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(lowerLeft, bottom), run.PenWidth());

    // The stretch runs from right to left along the underside; swapping the ends would take the
    // rest of the contour.
    if (const auto lowerSide = Between(lowerRight, lowerLeft)) {
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        run.PushRatio(lowerSide.HullDeviation(Bend::Right), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    // No undefined mark replaces this in other types, so they get six features and normal type
    // seven.
    if (run.IsNormal())
        run.PushNumber(BayRatio(Between(upperRight, lowerRight), 180, run.Width() - 1_px));
}

}  // namespace Draveth::Rules
