#include "geometry/RuleCheck.h"

#include "geometry/RuleCheckFailure.h"

namespace Draveth {

const char* CRuleCheckFailure::what() const noexcept {
    if (text.empty() && message != nullptr)
        text = std::string(message) + " " + CAssertionFailure::what();
    return text.empty() ? CAssertionFailure::what() : text.c_str();
}

void FailRuleCheck(const std::source_location& where, const char* message) {
    throw CRuleCheckFailure(where.file_name(), static_cast<int>(where.line()), message);
}

}  // namespace Draveth
