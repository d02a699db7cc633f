// An upper left corner that juts out to the right of the side's top, about level with it.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

CDecision RuleB008(CFirstLevelRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), 170);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto side = Between(leftBottom, upperLeft);
    if (!side)
        return DontKnow();

    const auto corner = side.ExtremePixel(-60);
    const CFixedNumber reach = 409_fx * DeltaY(leftBottom, corner);
    if (DeltaX(corner, upperLeft) > reach && DeltaY(corner, upperLeft) <= 2_px)
        return Rejected();
    return DontKnow();
}

}  // namespace Draveth::Rules
