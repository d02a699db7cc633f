/*
 * Pins down the arithmetic that geometry rules rest on: fixed-point numbers in 1024ths,
 * whole-degree angles, and the rectangles, segments and lines built from them. Most cases sit
 * where a result could go either way, such as halves, negative values, ties, wrapping and the ends
 * of a range. Failures are expected as Cvx exceptions, and some tests also look at the source file
 * that the assertion names.
 */
#include "geometry/Angle.h"
#include "geometry/ImageLine.h"
#include "geometry/ImageRect.h"
#include "platform/corvix/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>
#include <utility>

namespace Draveth {
namespace {

constexpr auto Point = CImagePoint::Make;
constexpr auto Rect = CImageRect::Make;

// FixedRound takes halves upwards, so -1.5 gives -1, while RoundDouble takes them away from zero
// and gives -2. Division and conversion from a double cut towards zero, but a product goes down:
// -1 * 1 / 1024 stays -1 and does not become 0. TruncateDouble stops at the range's end where
// other conversions wrap.
TEST(FixedNumber, EachOperationRoundsItsOwnWay) {
    EXPECT_EQ(FixedRound(1536_fx), 2);
    EXPECT_EQ(FixedRound(-1536_fx), -1);
    EXPECT_EQ(RoundDouble(-1.5), -2);
    EXPECT_EQ(1024_fx / 3072_fx, 341_fx);
    EXPECT_EQ(-1024_fx / 3072_fx, -341_fx);
    EXPECT_EQ(-1_fx * 1_fx, -1_fx);
    EXPECT_EQ(FixedFromDouble(-0.0009), 0_fx);
    EXPECT_EQ(FixedFromDouble(0.99999), 1023_fx);
    EXPECT_EQ(IntDivideToFixed(2, 3), 682_fx);
    EXPECT_EQ(TruncateDouble(1e30), INT32_MAX);
    EXPECT_EQ(TruncateDouble(std::nan("")), 0);
}

// Beyond its range a double wraps into a fixed-point number as a sum or a product would; past 64 bits and for NaN it
// gives the word that a 32-bit conversion gives, -2^31.
TEST(FixedNumber, DoublesOutOfRangeWrap) {
    // The value is scaled by 1024, cut to a whole number, and its low 32 bits are kept: -3e6 gives
    // -3072000000, and adding 2^32 makes 1222967296. The two cases of 2^53 differ because -2^63
    // still fits 64 bits, with low bits of zero, and 2^63 does not.
    const std::pair<double, int32_t> cases[] = {
        {2097152.0, INT32_MIN},
        {2097151.9995, INT32_MAX},
        {-2097152.0, INT32_MIN},
        {-3e6, 1222967296},
        {4194304.5, 512},
        {0x1p40 + 4.0, 4096},
        {-0x1p53, 0},
        {0x1p53, INT32_MIN},
        {-1e30, INT32_MIN},
        {std::nan(""), INT32_MIN},
    };
    for (const auto& [value, raw] : cases)
        EXPECT_EQ(FixedFromDouble(value).Raw(), raw) << value;
}

TEST(FixedNumber, DivisionWrapsAndChecks) {
    // The dividend is scaled before the division: 2048 has the raw value 2^21, times 1024 is 2^31,
    // which wraps to -2^31 and gives -1024 when halved. The wide form keeps the 64-bit dividend.
    EXPECT_EQ(FixedFromInt(2048) / FixedFromInt(2), FixedFromInt(-1024));
    EXPECT_EQ(FixedDivideWide(FixedFromInt(2048), FixedFromInt(2)), FixedFromInt(1024));
    EXPECT_THROW(1024_fx / 0_fx, Cvx::CException);
    // The one quotient beyond a word wraps too, as the scaled dividend does.
    EXPECT_EQ(FixedFromInt(2048) / -1_fx, CFixedNumber::FromRaw(INT32_MIN));
    EXPECT_EQ(IntDivideToFixed(-2097152, -1), CFixedNumber::FromRaw(INT32_MIN));

    // The failure names the check, which tells a rule's author which measure the image did not allow.
    try {
        static_cast<void>(1024_fx / 0_fx);
        ADD_FAILURE() << "no check failed";
    } catch (const Cvx::CAssertionFailure& failure) {
        EXPECT_TRUE(std::string_view(failure.File()).ends_with("geometry/FixedNumber.h")) << failure.File();
        EXPECT_GT(failure.Line(), 0);
    }
}

// The range of two turns each way also covers angles that must first be reduced. Up to 63 in each
// coordinate, lengths and directions must equal the exact value rounded.
TEST(Angle, TablesAgreeWithTheMathsLibrary) {
    constexpr double Degree = std::numbers::pi / 180;
    for (int angle = -720; angle <= 720; ++angle) {
        ASSERT_EQ(SineByDegree(angle), std::lround(1024 * std::sin(angle * Degree))) << angle;
        ASSERT_EQ(CosineByDegree(angle), std::lround(1024 * std::cos(angle * Degree))) << angle;
    }
    for (int dx = -63; dx <= 63; ++dx) {
        for (int dy = -63; dy <= 63; ++dy) {
            ASSERT_EQ(VectorLength(dx, dy), std::lround(std::hypot(dx, dy)));
            // The zero vector has no direction, and asking for one throws.
            if (dx != 0 || dy != 0) {
                ASSERT_EQ(VectorDirection(dx, dy), std::lround(std::atan2(dy, dx) / Degree)) << dx << ", " << dy;
            }
        }
    }
}

// Longer vectors give up precision: 65 comes out as 64, and (1, 1) in fixed point as 1440 where
// the exact length is about 1448. A direction just below the negative x axis stays -180 and is not
// turned into 180.
TEST(Angle, LongVectorsLoseTheirLowBits) {
    EXPECT_EQ(VectorLength(65, 0), 64);
    EXPECT_EQ(VectorLength(101, 1), 100);
    EXPECT_EQ(VectorLengthFixed({1, 1}), 1440_fx);
    EXPECT_EQ(VectorDirection(-200, -1), -180);
    EXPECT_THROW(VectorDirection(0, 0), Cvx::CException);
}

// NormalizeAngle keeps 180 and never gives -180, so a half turn has one form. A sector runs
// upwards from its first angle and may pass through 0, so 350 to 20 holds 10 but not 30; both ends
// belong to it.
TEST(Angle, NormalFormsAndSectors) {
    EXPECT_EQ(NormalizeAngle(-180), 180);
    EXPECT_EQ(NormalizeAngle(540), 180);
    EXPECT_EQ(NormalizeAngle360(-1), 359);
    EXPECT_TRUE(AngleInSector(10, 350, 20));
    EXPECT_FALSE(AngleInSector(30, 350, 20));
    EXPECT_TRUE(AngleInSector(5, 5, 5));
    EXPECT_FALSE(AngleInSector(UndefinedDirection, 0, 359));
    EXPECT_EQ(ProjectBySine(-1, 30), -1);
}

// The halves of 0 to 9 are 0 to 4 and 5 to 9, but those of 0 to 10 share the side at 5. A centre
// at -1.5 becomes -1, and 10 with half a pixel around it becomes 10 to 11, as 9.5 and 10.5 both go
// up.
TEST(ImageRect, HalvesCentresAndCorners) {
    EXPECT_EQ(Rect(0, 0, 9, 9).LeftHalf(), Rect(0, 0, 4, 9));
    EXPECT_EQ(Rect(0, 0, 9, 9).RightHalf(), Rect(5, 0, 9, 9));
    EXPECT_EQ(Rect(0, 0, 10, 10).TopHalf(), Rect(0, 0, 10, 5));
    EXPECT_EQ(Rect(0, 0, 10, 10).BottomHalf(), Rect(0, 5, 10, 10));
    EXPECT_EQ(Rect(-3, -3, 0, 0).Center(), Point(-1, -1));
    EXPECT_EQ(CImageRect::AroundPoint(Point(10, 10), 512_fx, 512_fx), Rect(10, 10, 11, 11));
    EXPECT_EQ(CImageRect{}.United(Rect(1, 2, 3, 4)), Rect(1, 2, 3, 4));
    EXPECT_THROW(CImageRect::FromPoints(Point(5, 5), Point(4, 9)), Cvx::CException);
}

TEST(ImageSegment, EndsDistancesAndOrientation) {
    const CImageSegment level{Point(0, 0), Point(10, 0)};
    EXPECT_EQ(level.UpperEnd(), level.start);
    EXPECT_EQ(level.LowerEnd(), level.end);
    EXPECT_EQ((CImageSegment{Point(0, 0), Point(3, 3)}.Midpoint()), Point(2, 2));
    EXPECT_EQ((CImageSegment{Point(0, 0), Point(-3, -3)}.Midpoint()), Point(-1, -1));
    // The first point lies above or below the segment, the other two beyond its ends, where the
    // distance is to the nearer end: 3 and 4 give 5.
    for (const CImagePoint point : {Point(5, 5), Point(-3, 4), Point(13, -4)})
        EXPECT_EQ(level.DistanceToPoint(point), FixedFromInt(5));
    // A segment is turned round once it is 90 degrees or more from the angle asked for; 89 leaves
    // it alone.
    EXPECT_EQ(level.OrientAlong(89), level);
    EXPECT_EQ(level.OrientAlong(90).start, level.end);

    const CImageLine line = CImageLine::Make(Point(0, 0), 170);
    EXPECT_EQ(line.OrientAlong(-10).direction, -10);
    EXPECT_EQ(line.OrientAlong(81), line);
    // A line's distance has a sign that tells the side, unlike a segment's.
    EXPECT_EQ(CImageLine::FromSegment(level).DistanceToPoint(Point(3, -4)), FixedFromInt(-4));
}

// An angle beyond half a turn is the caller's mistake, not a shape the rule did not find, and the assertion names the
// value it was asked of.
TEST(ImageSegment, OrientationAssertsItsAngle) {
    const CImageSegment level{Point(0, 0), Point(10, 0)};
    const CImageLine line = CImageLine::Make(Point(0, 0), 170);
    // Exactly half a turn is still allowed, in both directions.
    EXPECT_EQ(level.OrientAlong(-180).start, level.end);
    EXPECT_EQ(line.OrientAlong(180), line);
    const std::pair<std::function<void()>, std::string_view> outOfRange[] = {
        {[&] { static_cast<void>(level.OrientAlong(181)); }, "geometry/ImageSegment.cpp"},
        {[&] { static_cast<void>(level.OrientAlong(-181)); }, "geometry/ImageSegment.cpp"},
        {[&] { static_cast<void>(line.OrientAlong(200)); }, "geometry/ImageLine.cpp"},
    };
    for (const auto& [call, source] : outOfRange) {
        try {
            call();
            ADD_FAILURE() << "no assertion in " << source;
        } catch (const Cvx::CAssertionFailure& failure) {
            EXPECT_TRUE(std::string_view(failure.File()).ends_with(source)) << failure.File();
        }
    }
}

// The direction runs from the first point to the second, so swapping them turns 45 into -135.
TEST(ImageLine, DistinctPointsAreCheckedBeforeTheLine) {
    EXPECT_EQ(CImageLine::FromDistinctPoints(Point(1, 1), Point(4, 4)), CImageLine::Make(Point(1, 1), 45));
    EXPECT_EQ(CImageLine::FromDistinctPoints(Point(4, 4), Point(1, 1)).direction, -135);
    EXPECT_THROW(CImageLine::FromDistinctPoints(Point(1, 1), Point(1, 1)), Cvx::CAssertionFailure);
}

TEST(ImageRect, SetToPointDropsTheOldSides) {
    // Starting from an empty and from a filled rectangle shows that the point replaces the old
    // sides and is not united with them.
    for (CImageRect rect : {CImageRect{}, Rect(0, 0, 9, 9)}) {
        rect.SetToPoint(Point(3, 7));
        EXPECT_EQ(rect, Rect(3, 7, 3, 7));
    }
}

// The sum is brought back into range: 170 + 20 = 190 becomes -170, and a turn by 180 or -180 gives
// the same -10. The origin stays where it was.
TEST(ImageLine, TurnsWithinHalfATurn) {
    const CImageLine line = CImageLine::Make(Point(2, 3), 170);
    for (const auto& [angle, direction] : {std::pair(10, 180), {20, -170}, {-180, -10}, {180, -10}, {-90, 80}}) {
        EXPECT_EQ(line.Rotated(angle).direction, direction) << angle;
        EXPECT_EQ(line.Rotated(angle).origin, line.origin);
    }
    EXPECT_EQ(CImageLine::Make(Point(0, 0), -90).Rotated(-90).direction, 180);
    EXPECT_THROW(line.Rotated(181), Cvx::CException);
}

// Points derived from an undefined end are undefined themselves, and such points compare equal, so
// a rule can carry them along. Only asking for a number, such as a direction or a coordinate,
// throws.
TEST(ImageSegment, UndefinedValuesSpreadOrFailTheCheck) {
    const CImageSegment broken{Point(1, 1), CImagePoint{}};
    EXPECT_EQ(broken.PointAt(512_fx), CImagePoint{});
    EXPECT_EQ(broken.LeftEnd(), CImagePoint{});
    EXPECT_THROW(broken.Direction(), Cvx::CException);
    EXPECT_THROW(broken.end.Y(), Cvx::CException);
    EXPECT_THROW(CImageLine::FromPoints(Point(1, 1), Point(1, 1)), Cvx::CException);
}

}  // namespace
}  // namespace Draveth
