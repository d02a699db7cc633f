/*
 * Checks integer division and 32-bit fractions against results obtained another way: floating
 * point for the roundings and the running mean, and precomputed fractions for the sums and
 * products that don't fit. A result too large in value must raise an error, while one that is
 * merely too fine is rounded to the nearest fraction.
 */
#include "platform/corvix/Rational.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/corvix/Random.h"
#include "support/RaisedError.h"

namespace Cvx {

using Draveth::Testing::RaisedError;

TEST(Rounding, AgreesWithFloatingPoint) {
    for (int a = -20; a <= 20; a++) {
        // Negative divisors matter because C++ division truncates towards zero: 7 / -4 gives -1,
        // where FloorDiv must give -2.
        for (int b : {-7, -4, -1, 1, 2, 3, 8}) {
            const double exact = static_cast<double>(a) / b;
            EXPECT_EQ(FloorDiv(a, b), std::floor(exact));
            EXPECT_EQ(CeilDiv(a, b), std::ceil(exact));
            EXPECT_EQ(RoundDiv(a, b), std::round(exact));
            // The two roundings part on negative halves: for -1 / 2, RoundDiv gives -1 and
            // RoundHalfUpDiv gives 0.
            EXPECT_EQ(RoundHalfUpDiv(a, b), std::floor(exact + 0.5));
        }
    }
}

TEST(Rational, IsExactWhileItFits) {
    EXPECT_EQ(rational(1, 6) + rational(-2, -6), rational(1, 2));
    // Both products before reduction are 6442450941, beyond 32 bits, though the reduced result is
    // 1.
    EXPECT_EQ(rational(INT32_MAX, 3) * rational(3, INT32_MAX), 1);
    // The cross products differ by just one, and the fractions by about 2e-19, too little for a
    // comparison in double to see.
    EXPECT_LT(rational(INT32_MAX - 2, INT32_MAX - 1), rational(INT32_MAX - 1, INT32_MAX));
    EXPECT_EQ(RaisedError([] { rational(INT32_MAX) + 1; }), "ERR_RATIONAL_OVERFLOW");
    EXPECT_EQ(RaisedError([] { rational(1) / 0; }), "ERR_DIVIDE_ZERO");
}

// The expected fractions are the closest with a 32-bit denominator, worked out apart from this code.
TEST(Rational, TakesTheNearestFractionThatFits) {
    const struct {
        int32_t a, b;
        char operation;
        int32_t c, d;
        int32_t numerator, denominator;
    } cases[] = {
        {347712783, 2147483587, '+', 65521, 423938500, 202623045, 1250212069},
        {46337, 77777869, '*', 575398923, 2147483629, 202077, 1265918743},
        {40260663, 2147483629, '+', 465623511, 1000000007, 149090009, 307801054},
        {258409930, 2147483629, '+', 591682484, 1000000007, 665484503, 934650892},
        {887825708, 999999937, '-', 132931337, 2147483587, 1429247737, 1730481714},
        {-887825708, 999999937, '+', 132931337, 2147483587, -1429247737, 1730481714},
        // A numerator that must fit as well: 1073741823 5/6 lies nearer to the next integer than to n/2.
        {INT32_MAX, 2, '+', 1, 3, 1073741824, 1},
        {1, INT32_MAX, '*', 1, 3, 0, 1},
    };
    for (const auto& [a, b, operation, c, d, numerator, denominator] : cases) {
        const rational first(a, b), second(c, d);
        const rational result = operation == '+' ? first + second : operation == '-' ? first - second : first * second;
        EXPECT_EQ(result.Numerator(), numerator) << a << "/" << b << operation << c << "/" << d;
        EXPECT_EQ(result.Denominator(), denominator) << a << "/" << b << operation << c << "/" << d;
    }
}

TEST(Rational, LongRunningMeanStaysClose) {
    CRandom random(1);
    rational mean;
    double sum = 0;
    for (int count = 1; count <= 10000; count++) {
        const rational value(random.Between(-1000, 5000), random.Between(1, 997));
        // In the first round the old mean is multiplied by 0, so the mean becomes the value
        // itself. Later rounds feed each rounded mean into the next, so a bias in rounding would
        // build up over the 10000 steps.
        mean = (mean * (count - 1) + value) / count;
        sum += value.ToDouble();
    }
    EXPECT_NEAR(mean.ToDouble(), sum / 10000, 1e-6);
}

}  // namespace Cvx
