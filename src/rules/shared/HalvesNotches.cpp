/*
 * Pushes a left shift and a ratio of two notch depths, then the pair measures, which follow even
 * when the ratio is undefined.
 */
#include "rules/shared/HalvesNotches.h"

namespace Draveth::Rules {

void PushLeftShiftAndHalvesNotches(CDiffRun& run, const CPairBlock& pair) {
    const auto topLeft = run.Extreme(run.TopHalf(), -150);
    const auto topRight = run.Extreme(run.TopHalf(), -30);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 150);
    run.PushRatio(DeltaX(bottomLeft, topLeft), run.Width() - 1_px);

    const auto bottomRight = run.Extreme(run.BottomHalf(), 30);
    const auto top = Between(topLeft, topRight);
    const auto bottom = Between(bottomRight, bottomLeft);
    // The lower notch is the divisor, so its depth must be above zero; a missing upper notch does
    // no harm.
    if (top && bottom && bottom.ConcavityDepth(-90, Bend::Left) > 0_fx)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), bottom.ConcavityDepth(-90, Bend::Left));
    else
        run.PushUndefined();
    run.PushPair(pair);
}

}  // namespace Draveth::Rules
