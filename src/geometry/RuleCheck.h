#pragma once

namespace Draveth {

/// Throws the assertion that ends a rule run. Kept out of line so that a check costs one branch.
[[noreturn, gnu::cold]] void FailRuleCheck();

/// A precondition of a structural rule or of the geometry under it. Failing one is ordinary control
/// flow: the image does not suit the rule, and whoever runs the rule catches the exception.
constexpr void Check(bool condition) {
    if (!condition) [[unlikely]]
        FailRuleCheck();
}

}  // namespace Draveth
