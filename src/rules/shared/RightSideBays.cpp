/*
 * Pushes the tip and the bays of a right side, with pens or the image's height as the unit.
 */
#include "rules/shared/RightSideBays.h"

namespace Draveth::Rules {

void PushRightSideTipAndBays(CDiffRun& run, const CSingleContourPart& rightSide) {
    // Matches the count pushed below: a tip and two depths, and two openings more when not italic.
    if (!rightSide)
        return run.PushUndefined(run.IsItalic() ? 3 : 5);
    const CFixedNumber pen = run.PenWidth();
    if (const auto tip = rightSide.ConcavityPixel(0, Bend::Right))
        run.PushRatio(DeltaY(run.Center(), tip), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), pen);
    run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), pen);
    if (!run.IsItalic()) {
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(0)), pen);
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.Height());
    }
}

}  // namespace Draveth::Rules
