/*
 * Pushes four offsets between near-vertical and near-horizontal extremes on the left, heights
 * included over the inner width.
 */
#include "rules/shared/LeftCornerOffsets.h"

namespace Draveth::Rules {

void PushLeftCornerOffsets(CDiffRun& run) {
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const CPlace upperLeft = run.Extreme(run.LeftHalf(), -100);
    const CPlace topLeft = run.Extreme(run.TopHalf(), -175);
    run.PushRatio(DeltaX(upperLeft, topLeft), innerWidth);
    // The operands are swapped against the lower pair so that higher is positive here: rows 3 and
    // 9 give 6.
    run.PushRatio(DeltaY(topLeft, upperLeft), innerWidth);
    const CPlace lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const CPlace bottomLeft = run.Extreme(run.BottomHalf(), 175);
    run.PushRatio(DeltaX(lowerLeft, bottomLeft), innerWidth);
    run.PushRatio(DeltaY(lowerLeft, bottomLeft), innerWidth);
}

}  // namespace Draveth::Rules
