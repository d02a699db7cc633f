#pragma once

#include <cstdint>

// The rules are tuned to 32-bit arithmetic that wraps around. These spell it without undefined behaviour.

namespace Draveth {

constexpr int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

constexpr int32_t WrapNegate(int32_t a) {
    return WrapSub(0, a);
}

/// Truncates towards zero and keeps the low 32 bits, as a whole number too large for a word wraps in the rules'
/// arithmetic: 2^31 gives -2^31. What even 64 bits cannot hold, and NaN, gives -2^31, the word that a 32-bit
/// conversion answers when it has no value to give.
constexpr int32_t WrapTruncateDouble(double x) {
    if (!(x >= -0x1p63 && x < 0x1p63))
        return INT32_MIN;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(x))));
}

/// Truncates towards zero. Unlike the wrapping form, values beyond the range give its nearest end, and NaN gives 0.
constexpr int32_t TruncateDouble(double x) {
    if (x >= INT32_MAX)
        return INT32_MAX;
    if (x > INT32_MIN)
        return static_cast<int32_t>(x);
    return x < 0 ? INT32_MIN : 0;
}

/// The nearest integer, halves away from zero.
constexpr int32_t RoundDouble(double x) {
    return TruncateDouble(x > 0 ? x + 0.5 : x - 0.5);
}

}  // namespace Draveth
