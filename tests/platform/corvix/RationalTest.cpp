#include "platform/corvix/Rational.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/corvix/Random.h"
#include "support/RaisedError.h"

namespace Cvx {

using Draveth::Testing::RaisedError;

TEST(Rounding, AgreesWithFloatingPoint) {
    for (int a = -20; a <= 20; a++) {
        for (int b : {-7, -4, -1, 1, 2, 3, 8}) {
            const double exact = static_cast<double>(a) / b;
            EXPECT_EQ(FloorDiv(a, b), std::floor(exact));
            EXPECT_EQ(CeilDiv(a, b), std::ceil(exact));
            EXPECT_EQ(RoundDiv(a, b), std::round(exact));
            EXPECT_EQ(RoundHalfUpDiv(a, b), std::floor(exact + 0.5));
        }
    }
}

TEST(Rational, IsExactWhileItFits) {
    EXPECT_EQ(rational(1, 6) + rational(-2, -6), rational(1, 2));
    EXPECT_EQ(rational(INT32_MAX, 3) * rational(3, INT32_MAX), 1);
    EXPECT_LT(rational(INT32_MAX - 2, INT32_MAX - 1), rational(INT32_MAX - 1, INT32_MAX));
    EXPECT_EQ(RaisedError([] { rational(INT32_MAX) + 1; }), "ERR_RATIONAL_OVERFLOW");
    EXPECT_EQ(RaisedError([] { rational(1) / 0; }), "ERR_DIVIDE_ZERO");
}

TEST(Rational, LongRunningMeanStaysClose) {
    CRandom random(1);
    rational mean;
    double sum = 0;
    for (int count = 1; count <= 10000; count++) {
        const rational value(random.Between(-1000, 5000), random.Between(1, 997));
        mean = (mean * (count - 1) + value) / count;
        sum += value.ToDouble();
    }
    EXPECT_NEAR(mean.ToDouble(), sum / 10000, 1e-6);
}

}  // namespace Cvx
