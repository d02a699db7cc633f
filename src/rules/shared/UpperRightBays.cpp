#include "rules/shared/UpperRightBays.h"

#include "rules/shared/StackedPieces.h"

namespace Draveth::Rules {

namespace {

/// The stretch between the top half's bottom and its lower right: the sag under its tip, how many tips nearly as
/// deep as the deepest it has, how far its bay lies left of its end, and a notch from above.
void PushUpperRightBays(CDiffRun& run) {
    const auto bottomOfTop = run.Extreme(run.TopHalf(), 100);
    const auto lowerRightOfTop = run.Extreme(run.TopHalf(), 80);
    const auto upperRight = Between(bottomOfTop, lowerRightOfTop);
    if (!upperRight)
        return run.PushUndefined(4);
    const CFixedNumber pen = run.PenWidth();
    const auto bay = upperRight.ConcavityPixel(170, Bend::Left);
    const auto tip = upperRight.ConcavityPixel(-60, Bend::Right);
    if (bay && tip) {
        const int steps = pen > 4096_fx ? 3 : pen > 3072_fx ? 2 : 1;
        if (const auto underTip = Between(tip.Next(steps), bay))
            run.PushRatio(underTip.ChordDeviationPos(), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(upperRight.ConcavityCount(0, upperRight.ConcavityDepth(0, Bend::Right) - 1_px, Bend::Right));
    if (bay)
        run.PushRatio(DeltaX(lowerRightOfTop, bay), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushRatio(upperRight.ConcavityDepth(-90, Bend::Left), pen);
}

}  // namespace

bool SettleOrPushTopSpanAndUpperRightBays(CDiffRun& run) {
    const auto topRight = run.Extreme(-70);
    const auto topLeft = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width() - 1_px);
    if (!topRight.SameContour(bottom) && IsSmallUprightPieceAboveTall(run, topRight, bottom, 0_fx)) {
        run.SecondWins();
        return true;
    }
    if (!topRight.SameContour(bottom))
        run.PushUndefined(4);
    else
        PushUpperRightBays(run);
    return false;
}

}  // namespace Draveth::Rules
