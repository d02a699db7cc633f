#include "geometry/RuleCheck.h"

#include "platform/corvix/Assert.h"

namespace Draveth {

void FailRuleCheck() {
    CVX_FAIL();
}

}  // namespace Draveth
