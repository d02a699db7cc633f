/*
 * Pushes two values, a height difference and a bay depth, and hands on the stretch behind the
 * second.
 */
#include "rules/shared/HalfTopsDip.h"

namespace Draveth::Rules {

CSingleContourPart PushHalfTopsDip(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -85);
    const auto top = run.Extreme(run.TopHalf(), -5);
    const auto leftTop = run.Extreme(run.LeftHalf(), -85);
    run.PushRatio(DeltaY(top, rightTop), run.PenWidth());
    const auto between = Between(leftTop, rightTop);
    // At height 50 the limit is just under 20 pixels. A deeper bay is pushed as undefined, yet the
    // stretch is still returned.
    if (between && between.MaxConcavityDepth(90) < run.Height() * 409_fx)
        run.PushRatio(between.MaxConcavityDepth(90), run.PenWidth());
    else
        run.PushUndefined();
    return between;
}

}  // namespace Draveth::Rules
