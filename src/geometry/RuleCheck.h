#pragma once

#include <source_location>

namespace Draveth {

/// Throws the assertion that ends a rule run, naming the check that failed. Kept out of line so that a check costs one
/// branch.
[[noreturn, gnu::cold]] void FailRuleCheck(const std::source_location& where);

/// A precondition of a structural rule or of the geometry under it. Failing one is ordinary control
/// flow: the image does not suit the rule, and whoever runs the rule catches the exception.
constexpr void Check(bool condition, const std::source_location where = std::source_location::current()) {
    if (!condition) [[unlikely]]
        FailRuleCheck(where);
}

}  // namespace Draveth
