// More than one stroke across the lower part, seen from the right.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

CDecision RuleA426(CFirstLevelRun& run) {
    if (run.RayCrossings({run.ImageRect().RightSide().PointAt(675_fx), 180}) > 2)
        return Rejected();
    return DontKnow();
}

}  // namespace Draveth::Rules
