#pragma once

#include <cstdint>

namespace Draveth::Rules {

/// Hands a word back as it came, for rules that pass a value through a call of their own.
constexpr uint32_t Identity(uint32_t word) {
    return word;
}

}  // namespace Draveth::Rules
