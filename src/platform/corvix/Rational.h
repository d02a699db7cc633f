#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <numeric>

#include "platform/corvix/Rounding.h"

namespace Cvx {

/// A reduced fraction of two 32-bit integers with a positive denominator.
///
/// An exact running mean outgrows 32 bits within a dozen words, so a result that does not fit is kept as the nearest
/// fraction that does. Only an integer part that does not fit raises `ERR_RATIONAL_OVERFLOW`. Comparison is exact.
class rational {
public:
    constexpr rational() = default;
    constexpr rational(int32_t whole) : numerator(whole) {}
    rational(std::floating_point auto) = delete;
    /// A zero denominator raises `ERR_DIVIDE_ZERO`.
    constexpr rational(int64_t top, int64_t bottom) {
        if (bottom == 0)
            RaiseDivideZero();
        // The binary method of the standard library; Euclid's divisions cost far more on 64 bits.
        const int64_t divisor = std::gcd(top, bottom);
        top /= bottom < 0 ? -divisor : divisor;
        bottom /= bottom < 0 ? -divisor : divisor;
        numerator = static_cast<int32_t>(top);
        denominator = static_cast<int32_t>(bottom);
        if (numerator != top || denominator != bottom)
            *this = Nearest(top, bottom);
    }

    constexpr int32_t Numerator() const { return numerator; }
    constexpr int32_t Denominator() const { return denominator; }

    constexpr int32_t Trunc() const { return numerator / denominator; }
    constexpr int32_t Floor() const { return FloorDiv(numerator, denominator); }
    constexpr int32_t Ceil() const { return CeilDiv(numerator, denominator); }
    /// Halves go away from zero.
    constexpr int32_t Round() const { return RoundDiv(numerator, denominator); }
    constexpr int32_t RoundHalfUp() const { return RoundHalfUpDiv(numerator, denominator); }
    constexpr double ToDouble() const { return static_cast<double>(numerator) / denominator; }
    constexpr rational Abs() const { return numerator < 0 ? -*this : *this; }

    constexpr rational operator-() const { return {-Top(), Bottom()}; }
    friend constexpr rational operator+(rational a, rational b) {
        return {a.Top() * b.Bottom() + b.Top() * a.Bottom(), a.Bottom() * b.Bottom()};
    }
    friend constexpr rational operator-(rational a, rational b) {
        return {a.Top() * b.Bottom() - b.Top() * a.Bottom(), a.Bottom() * b.Bottom()};
    }
    friend constexpr rational operator*(rational a, rational b) { return {a.Top() * b.Top(), a.Bottom() * b.Bottom()}; }
    friend constexpr rational operator/(rational a, rational b) { return {a.Top() * b.Bottom(), a.Bottom() * b.Top()}; }
    constexpr rational& operator+=(rational other) { return *this = *this + other; }
    constexpr rational& operator-=(rational other) { return *this = *this - other; }
    constexpr rational& operator*=(rational other) { return *this = *this * other; }
    constexpr rational& operator/=(rational other) { return *this = *this / other; }

    friend constexpr bool operator==(rational a, rational b) = default;
    friend constexpr std::strong_ordering operator<=>(rational a, rational b) {
        return a.Top() * b.Bottom() <=> b.Top() * a.Bottom();
    }

private:
    int32_t numerator = 0;
    int32_t denominator = 1;

    constexpr int64_t Top() const { return numerator; }
    constexpr int64_t Bottom() const { return denominator; }

    static rational Nearest(int64_t top, int64_t bottom);
    [[noreturn]] static void RaiseDivideZero();
};

}  // namespace Cvx
