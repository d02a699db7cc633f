#pragma once

namespace Cvx {

/// Throws `CAssertionFailure`. It is silent and cheap, since shape rules fail checks as a matter of course.
[[noreturn, gnu::cold]] void GenAssert(const char* file, int line);

}  // namespace Cvx

/// Checks the program's own consistency, in every build. Bad outside input gets a named error instead.
#define CVX_ASSERT(...) ((__VA_ARGS__) ? static_cast<void>(0) : ::Cvx::GenAssert(__FILE__, __LINE__))

/// Marks a branch that a consistent program never takes.
#define CVX_FAIL() ::Cvx::GenAssert(__FILE__, __LINE__)
