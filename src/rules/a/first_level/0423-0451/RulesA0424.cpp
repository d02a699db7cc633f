// A rule that only takes hold of the character and leaves the decision open.

#include "classify/structural/rules/RuleContext.h"
#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

CDecision RuleA424(CFirstLevelRun& run) {
    run.Context().TouchImage();
    return DontKnow();
}

}  // namespace Draveth::Rules
