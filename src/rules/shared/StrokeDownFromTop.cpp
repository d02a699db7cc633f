#include "rules/shared/StrokeDownFromTop.h"

namespace Draveth::Rules {

bool PushStrokeDownFromTop(CDiffRun& run, CFixedNumber pen) {
    const CImagePoint topMiddle = run.ImageRect().TopSide().PointAt(512_fx);
    const auto strokeIn = run.Hit(topMiddle, 90);
    const auto strokeOut = run.Exit(topMiddle, 90);
    // Never true for the exit: the ray starts on the paper above the ink, so where it met ink it also leaves it.
    if (!strokeIn || !strokeOut) {
        run.PushUndefined();
        return false;
    }
    const CFixedNumber stroke = DeltaY(strokeOut, strokeIn) + 1_px;
    if (stroke < pen * 512_fx)
        return run.FirstWins(), true;
    run.PushRatio(stroke, pen);
    return false;
}

}  // namespace Draveth::Rules
