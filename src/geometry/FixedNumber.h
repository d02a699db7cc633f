#pragma once

#include "geometry/RuleCheck.h"
#include "geometry/WrappingArithmetic.h"

namespace Draveth {

/// A number with ten fraction bits in a 32-bit word that wraps around.
///
/// It does not mix with plain integers, except that an integer may multiply it: pixels enter through
/// FixedFromInt and leave through FixedRound, and constants are written in 1024ths, `512_fx` for a half.
class CFixedNumber {
public:
    static constexpr int FractionBits = 10;
    static constexpr int32_t RawOne = 1 << FractionBits;

    constexpr CFixedNumber() = default;

    static constexpr CFixedNumber FromRaw(int32_t raw) {
        CFixedNumber number;
        number.raw = raw;
        return number;
    }

    /// The value in 1024ths.
    constexpr int32_t Raw() const { return raw; }

    friend constexpr bool operator==(CFixedNumber, CFixedNumber) = default;
    friend constexpr bool operator<(CFixedNumber a, CFixedNumber b) { return a.raw < b.raw; }
    friend constexpr bool operator>(CFixedNumber a, CFixedNumber b) { return a.raw > b.raw; }
    friend constexpr bool operator<=(CFixedNumber a, CFixedNumber b) { return a.raw <= b.raw; }
    friend constexpr bool operator>=(CFixedNumber a, CFixedNumber b) { return a.raw >= b.raw; }

    constexpr CFixedNumber operator-() const { return FromRaw(WrapNegate(raw)); }
    friend constexpr CFixedNumber operator+(CFixedNumber a, CFixedNumber b) { return FromRaw(WrapAdd(a.raw, b.raw)); }
    friend constexpr CFixedNumber operator-(CFixedNumber a, CFixedNumber b) { return FromRaw(WrapSub(a.raw, b.raw)); }
    constexpr CFixedNumber& operator+=(CFixedNumber other) { return *this = *this + other; }
    constexpr CFixedNumber& operator-=(CFixedNumber other) { return *this = *this - other; }

    /// The product, rounded down.
    friend constexpr CFixedNumber operator*(CFixedNumber a, CFixedNumber b) {
        return FromRaw(static_cast<int32_t>((int64_t{a.raw} * b.raw) >> FractionBits));
    }
    friend constexpr CFixedNumber operator*(int32_t count, CFixedNumber a) { return FromRaw(WrapMul(count, a.raw)); }
    friend constexpr CFixedNumber operator*(CFixedNumber a, int32_t count) { return count * a; }
    friend CFixedNumber operator*(double, CFixedNumber) = delete;
    friend CFixedNumber operator*(CFixedNumber, double) = delete;

    /// The quotient, truncated. The dividend is scaled in 32 bits, so it wraps from 2048.0 on; the rules
    /// are tuned to that. The one quotient too large for a word (the lowest word over -1) wraps as every other
    /// result does, rather than trapping in the machine's division.
    friend constexpr CFixedNumber operator/(CFixedNumber a, CFixedNumber b) {
        const int32_t scaled = a.raw << FractionBits;
        // The divisor is a rule's own number, measured on the image it is given: the pen width in a half that holds
        // no ink is 0, and a rule that divides by it without checking first would stop the whole process with the
        // machine's division by zero. The check ends that rule's run instead, as a rule's own check would.
        Check(b.raw != 0, "Division by zero.");
        return FromRaw(b.raw == -1 ? WrapNegate(scaled) : scaled / b.raw);
    }

private:
    int32_t raw = 0;
};

/// A constant in 1024ths: `1024_fx` is one.
consteval CFixedNumber operator""_fx(unsigned long long raw) {
    Check(raw <= INT32_MAX);
    return CFixedNumber::FromRaw(static_cast<int32_t>(raw));
}

constexpr CFixedNumber FixedFromInt(int32_t value) {
    return CFixedNumber::FromRaw(value << CFixedNumber::FractionBits);
}
CFixedNumber FixedFromInt(double) = delete;

/// Truncates towards zero; a value beyond the range of ±2048 wraps, like the rest of fixed-point arithmetic.
constexpr CFixedNumber FixedFromDouble(double value) {
    return CFixedNumber::FromRaw(WrapTruncateDouble(value * CFixedNumber::RawOne));
}

constexpr double FixedToDouble(CFixedNumber number) {
    return static_cast<double>(number.Raw()) / CFixedNumber::RawOne;
}

/// The nearest integer, halves upwards: 1.5 gives 2 and -1.5 gives -1.
constexpr int32_t FixedRound(CFixedNumber number) {
    return (number + 512_fx).Raw() >> CFixedNumber::FractionBits;
}

/// The ratio of two integers, truncated. A zero divisor fails the rule check.
constexpr CFixedNumber IntDivideToFixed(int32_t dividend, int32_t divisor) {
    return CFixedNumber::FromRaw(dividend) / CFixedNumber::FromRaw(divisor);
}

/// The quotient, truncated, with the dividend scaled in 64 bits: right for large dividends too.
constexpr CFixedNumber FixedDivideWide(CFixedNumber dividend, CFixedNumber divisor) {
    // Callers never pass a zero divisor; should one slip through, the rule ends instead of the process.
    Check(divisor.Raw() != 0, "Division by zero.");
    return CFixedNumber::FromRaw(static_cast<int32_t>(int64_t{dividend.Raw()} * CFixedNumber::RawOne / divisor.Raw()));
}

constexpr double DoubleDivideChecked(double dividend, double divisor) {
    Check(divisor != 0.0);
    return dividend / divisor;
}

constexpr int32_t Abs(int32_t a) {
    return a < 0 ? WrapNegate(a) : a;
}
constexpr int32_t Min(int32_t a, int32_t b) {
    return a < b ? a : b;
}
constexpr int32_t Max(int32_t a, int32_t b) {
    return a > b ? a : b;
}
double Abs(double) = delete;
double Min(double, double) = delete;
double Max(double, double) = delete;

constexpr CFixedNumber Abs(CFixedNumber a) {
    return CFixedNumber::FromRaw(Abs(a.Raw()));
}
constexpr CFixedNumber Min(CFixedNumber a, CFixedNumber b) {
    return a < b ? a : b;
}
constexpr CFixedNumber Max(CFixedNumber a, CFixedNumber b) {
    return a > b ? a : b;
}
constexpr CFixedNumber Min(CFixedNumber a, CFixedNumber b, CFixedNumber c) {
    return Min(a, Min(b, c));
}
constexpr CFixedNumber Max(CFixedNumber a, CFixedNumber b, CFixedNumber c) {
    return Max(a, Max(b, c));
}

}  // namespace Draveth
