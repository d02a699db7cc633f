#pragma once

#include <source_location>

namespace Draveth {

/// Raises the assertion that ends a rule run, naming the place of the check that failed. Kept out of line so that a
/// check costs one branch.
[[noreturn, gnu::cold]] void FailRuleCheck(const std::source_location& where);

/// A precondition of a structural rule or of the geometry under it. Failing one is ordinary control
/// flow: the image does not suit the rule, and whoever runs the rule catches the exception.
constexpr void Check(bool condition, const std::source_location where = std::source_location::current()) {
    if (!condition) [[unlikely]]
        FailRuleCheck(where);
}

/// The same, with the condition put in words for whoever reads the rule. The words stay at the place: the report
/// of a failed check is its place alone, whether or not the check names its condition, so that every failure of a
/// check reads alike wherever rule failures are counted or logged.
constexpr void Check(bool condition, [[maybe_unused]] const char* message,
                     const std::source_location where = std::source_location::current()) {
    if (!condition) [[unlikely]]
        FailRuleCheck(where);
}

}  // namespace Draveth
