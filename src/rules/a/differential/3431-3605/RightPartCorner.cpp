/*
 * The two pixels come from different regions, so either may be absent; testing both before
 * measuring keeps the count at two features on each path.
 */
#include "rules/a/differential/3431-3605/RightPartCorner.h"

#include "rules/a/differential/2980-3178/RightRegions.h"

namespace Draveth::Rules {

void PushUpperRightCorner(CDiffRun& run) {
    const auto rightTop = run.Extreme(FromTopToLowerRight(run, 614_fx), -70);
    const auto corner = run.Extreme(FromTopToRightSide(run, 512_fx, 512_fx), -20);
    if (!rightTop || !corner)
        return run.PushUndefined(2);
    run.PushRatio(DeltaY(corner, rightTop), run.PenWidth());
    run.PushRatio(DeltaX(corner, rightTop), run.PenWidth());
}

}  // namespace Draveth::Rules
