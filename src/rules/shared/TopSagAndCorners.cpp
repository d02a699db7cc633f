/*
 * Pushes five features on the shape of the top and the offsets of its corners, then the pair of
 * weights.
 */
#include "rules/shared/TopSagAndCorners.h"

namespace Draveth::Rules {

void PushTopSagAndCorners(CDiffRun& run, bool endBelowCorner) {
    const auto top = Between(run.Extreme(-135), run.Extreme(-45));
    // At a height of 100 pixels, a bay of 24 still counts as shallow and one of 25 does not.
    if (top && top.MaxConcavityDepth(90) < 256_fx * run.Height())
        run.PushRatio(top.ChordDeviationNeg(), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRight, upperRight), run.Width() - 1_px);
    // The flag only swaps the operands, so it turns the sign and keeps the size.
    run.PushRatio(endBelowCorner ? DeltaY(topRight, upperRight) : DeltaY(upperRight, topRight), run.Height() - 1_px);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(upperLeft, topLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(topLeft, upperLeft), run.Height() - 1_px);
    run.PushPair(Weights);
}

}  // namespace Draveth::Rules
