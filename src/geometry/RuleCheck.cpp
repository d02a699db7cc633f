#include "geometry/RuleCheck.h"

namespace Draveth {

void FailRuleCheck(const std::source_location& where) {
    throw CRuleCheckFailure(where.file_name(), static_cast<int>(where.line()));
}

}  // namespace Draveth
