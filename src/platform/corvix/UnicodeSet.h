#pragma once

#include <set>

namespace Cvx {

/// A set of UTF-16 characters, in ascending order.
using CUnicodeSet = std::set<char16_t>;

}  // namespace Cvx
