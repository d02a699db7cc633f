// How many strokes a ray from the right crosses below the middle: two opposite tests.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

int CrossingsBelowMiddle(const CFirstLevelRun& run) {
    return run.RayCrossings({run.ImageRect().RightSide().PointAt(614_fx), 180});
}

}  // namespace

// At most one stroke.
CDecision RuleB004(CFirstLevelRun& run) {
    if (CrossingsBelowMiddle(run) <= 2)
        return Rejected();
    return DontKnow();
}

// More than one stroke.
CDecision RuleB005(CFirstLevelRun& run) {
    if (CrossingsBelowMiddle(run) > 2)
        return Rejected();
    return DontKnow();
}

}  // namespace Draveth::Rules
