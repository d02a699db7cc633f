#pragma once

#include <source_location>

namespace Draveth {

/// Throws the assertion that ends a rule run (`CRuleCheckFailure`), naming the check that failed and, when given, the
/// condition in words. Kept out of line so that a check costs one branch.
[[noreturn, gnu::cold]] void FailRuleCheck(const std::source_location& where, const char* message = nullptr);

/// A precondition of a structural rule or of the geometry under it. Failing one is ordinary control
/// flow: the image does not suit the rule, and whoever runs the rule catches the exception.
constexpr void Check(bool condition, const std::source_location where = std::source_location::current()) {
    if (!condition) [[unlikely]]
        FailRuleCheck(where);
}

/// The same, with the condition put in words for whoever reads the failure. The message is a literal, so that a check
/// that passes costs no more than one without.
constexpr void Check(bool condition, const char* message,
                     const std::source_location where = std::source_location::current()) {
    if (!condition) [[unlikely]]
        FailRuleCheck(where, message);
}

}  // namespace Draveth
