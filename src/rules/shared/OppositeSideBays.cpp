#include "rules/shared/OppositeSideBays.h"

namespace Draveth::Rules {

void PushOppositeSideBays(CDiffRun& run, int corner, int far) {
    const auto lower = run.Extreme(corner);
    const auto upper = run.Extreme(-corner);
    const auto back = Between(lower, upper);
    const auto across = Between(upper, lower);
    // Never false for across: the stretch back between the same two pixels is defined just when back is.
    if (back && across)
        run.PushRatio(across.ConcavityDepth(far, Bend::Left) - back.ConcavityDepth(180 - far, Bend::Left),
                      run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromMiddleRow(run.Extreme(far)), run.Height());
}

}  // namespace Draveth::Rules
