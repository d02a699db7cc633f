/*
 * Hands a failed check's place to GenAssert, which must not return.
 */
#include "geometry/RuleCheck.h"

#include "platform/corvix/Assert.h"

namespace Draveth {

void FailRuleCheck(const std::source_location& where) {
    Cvx::GenAssert(where.file_name(), static_cast<int>(where.line()));
}

}  // namespace Draveth
