#pragma once

#include <source_location>

#include "platform/corvix/Errors.h"

namespace Draveth {

/// A failed check of a structural rule: the image does not suit the rule, which is no fault of the program. It is an
/// assertion failure with the check's file and line, so that whoever tells where a rule stopped finds the place.
class CRuleCheckFailure final : public Cvx::CAssertionFailure {
public:
    using CAssertionFailure::CAssertionFailure;
};

/// Throws the `CRuleCheckFailure` that ends a rule run, naming the check that failed. Kept out of line so that a check
/// costs one branch.
[[noreturn, gnu::cold]] void FailRuleCheck(const std::source_location& where);

/// A precondition of a structural rule or of the geometry under it. Failing one is ordinary control
/// flow: the image does not suit the rule, and whoever runs the rule catches the exception.
constexpr void Check(bool condition, const std::source_location where = std::source_location::current()) {
    if (!condition) [[unlikely]]
        FailRuleCheck(where);
}

}  // namespace Draveth
