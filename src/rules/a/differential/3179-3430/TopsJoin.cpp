/*
 * Pushes a block of classifier features and two same-piece flags, then hands back the outer two
 * tops so that a caller need not search again.
 */
#include "rules/a/differential/3179-3430/TopsJoin.h"

namespace Draveth::Rules {

CTwoTops PushWhetherTopsJoin(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftTop = run.Extreme(-110);
    const auto rightTop = run.Extreme(-75);
    run.PushFlag(leftTop.SameContour(rightTop));
    const auto nearTopRight = run.Extreme(-87);
    const auto nearTopLeft = run.Extreme(-95);
    run.PushFlag(nearTopRight.SameContour(nearTopLeft));
    return {leftTop, rightTop};
}

}  // namespace Draveth::Rules
