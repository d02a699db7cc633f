#include "grapheme/geometry/GeometryCache.h"

#include <gtest/gtest.h>

#include "platform/corvix/Errors.h"

namespace Draveth {
namespace {

/// Each row of the result is the source's first range times the row's first range.
constexpr CZoneModifier FirstRange = {{{{{10, 20}, {0, 0}, {0, 0}}}, {}, {}}};

TEST(GeometryCache, TheSameOperandsGiveTheSameRecordAndOthersTheirOwn) {
    // The operands here lie on the stack, where those of an earlier test may have lain.
    ClearGeometryCaches();
    const CGeometryZone a = {{{10, 20}, {0, 0}, {0, 0}}}, b = {{{1, 5}, {0, 0}, {0, 0}}};
    const CGeometryZone& difference = GetGeometryDifference(a, b);
    EXPECT_EQ(difference, (CGeometryZone{{{5, 19}, {0, 0}, {0, 0}}}));
    EXPECT_EQ(&GetGeometryDifference(a, b), &difference);
    EXPECT_NE(&GetGeometryDifference(b, a), &difference);
    EXPECT_EQ(GetGeometryDifference(b, a), (CGeometryZone{{{-19, -5}, {0, 0}, {0, 0}}}));
    // An equal zone elsewhere is an operand of its own.
    const CGeometryZone copy = a;
    EXPECT_NE(&GetGeometryDifference(copy, b), &difference);

    // The base line's negative factor turns the modifier's range round.
    const CGeometryZone& combined = GetGeometryCacheEntry(Zones::Base, FirstRange);
    EXPECT_EQ(combined, (CGeometryZone{{{-20, -10}, {0, 0}, {0, 0}}}));
    EXPECT_EQ(&GetGeometryCacheEntry(Zones::Base, FirstRange), &combined);

    // The two x-height zones are equal and told apart by where they lie.
    ASSERT_EQ(Zones::XHeight, Zones::SecondXHeight);
    const CGeometryZone& first = GetGeometryCacheEntry(Zones::XHeight, FirstRange);
    const CGeometryZone& second = GetGeometryCacheEntry(Zones::SecondXHeight, FirstRange);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(&GetGeometryCacheEntry(Zones::SecondXHeight, FirstRange), &second);
}

TEST(GeometryCache, ASessionTiesBothCachesOnceAndEmptiesThem) {
    const CGeometryZone a = {{{10, 20}, {0, 0}, {0, 0}}};
    BindGeometryCaches();
    EXPECT_THROW(GeometryDifferenceCache().Bind(), Cvx::CAssertionFailure);
    GetGeometryDifference(a, a);
    EXPECT_GT(GeometryDifferenceCache().Size(), 0);
    ClearGeometryCaches();
    EXPECT_EQ(GeometryDifferenceCache().Size(), 0);
    EXPECT_EQ(GeometryCombinationCache().Size(), 0);
    EXPECT_FALSE(GeometryDifferenceCache().IsBound());
    BindGeometryCaches();
    ClearGeometryCaches();
}

}  // namespace
}  // namespace Draveth
