#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

#include "platform/corvix/Assert.h"

// Integer division under each rounding but truncation, which is plain `/`. A zero divisor fails an assertion.
namespace Cvx {

/// Towards minus infinity.
template <std::signed_integral A, std::signed_integral B>
constexpr auto FloorDiv(A dividend, B divisor) {
    CVX_ASSERT(divisor != 0);
    const auto remainder = dividend % divisor;
    return dividend / divisor - (remainder != 0 && (remainder < 0) != (divisor < 0));
}

/// Towards plus infinity.
template <std::signed_integral A, std::signed_integral B>
constexpr auto CeilDiv(A dividend, B divisor) {
    CVX_ASSERT(divisor != 0);
    const auto remainder = dividend % divisor;
    return dividend / divisor + (remainder != 0 && (remainder < 0) == (divisor < 0));
}

/// To the nearest, halves away from zero.
template <std::signed_integral A, std::signed_integral B>
constexpr auto RoundDiv(A dividend, B divisor) {
    CVX_ASSERT(divisor != 0);
    // The half goes the quotient's way, so that a negative divisor rounds away from zero too: a half taken by the
    // dividend's sign alone would round 5 / -2 to -2, towards zero, while -5 / 2 gives -3. Segments' crossings divide
    // by a cross product of either sign, so the same fraction must round alike whichever side carries its sign.
    const int64_t half = (dividend < 0) == (divisor < 0) ? divisor / 2 : -(divisor / 2);
    return static_cast<decltype(dividend / divisor)>((dividend + half) / divisor);
}

/// To the nearest, halves towards plus infinity.
template <std::signed_integral A, std::signed_integral B>
constexpr auto RoundHalfUpDiv(A dividend, B divisor) {
    return static_cast<decltype(dividend / divisor)>(FloorDiv(2 * int64_t{dividend} + divisor, 2 * int64_t{divisor}));
}

/// To the nearest, halves towards zero. The divisor must be positive.
constexpr int64_t RoundHalfTowardZeroDiv(int64_t dividend, int64_t divisor) {
    CVX_ASSERT(divisor > 0);
    const int64_t belowHalf = (divisor - 1) / 2;
    return (dividend + (dividend < 0 ? -belowHalf : belowHalf)) / divisor;
}

/// The remainder of `FloorDiv`: it has the sign of the divisor.
constexpr int FloorMod(int dividend, int divisor) {
    return dividend - FloorDiv(dividend, divisor) * divisor;
}

/// Truncates, and gives the nearest end of the range for what lies beyond it. NaN gives 0.
constexpr int32_t SaturateToInt(double value) {
    using Limits = std::numeric_limits<int32_t>;
    if (value != value)
        return 0;
    return value <= Limits::min()   ? Limits::min()
           : value >= Limits::max() ? Limits::max()
                                    : static_cast<int32_t>(value);
}

}  // namespace Cvx
