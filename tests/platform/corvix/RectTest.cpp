#include "platform/corvix/Rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/corvix/Errors.h"

namespace Cvx {

TEST(Rect, UnionSkipsEmptyRectangles) {
    EXPECT_EQ(UnionOfRects({}), CRect());
    const std::vector<CRect> rects = {{5, 5, 5, 9}, {2, 3, 4, 6}, {9, 9, 7, 7}, {-1, 4, 3, 8}};
    EXPECT_EQ(UnionOfRects(rects), CRect(-1, 3, 4, 8));
    EXPECT_EQ(CRect(0, 0, 10, 10).Intersection({20, 20, 30, 30}), CRect());
    EXPECT_EQ(CRect(5, 5, 5, 9).Union({9, 9, 7, 7}), CRect());
}

// Page rectangles clear an empty result; short ones keep it as it came out, unless a side was empty to begin with.
TEST(Rect, ShortRectanglesKeepTheEmptyResultAsComputed) {
    const struct {
        CShortRect a, b, intersection, both;
    } cases[] = {
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {20, 20, 10, 10}, {0, 0, 30, 30}},
        {{0, 0, 10, 10}, {5, 10, 15, 20}, {5, 10, 10, 10}, {0, 0, 15, 20}},
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}},
        {{5, 5, 5, 9}, {2, 3, 4, 6}, {}, {2, 3, 4, 6}},
        {{2, 3, 4, 6}, {9, 9, 7, 7}, {}, {2, 3, 4, 6}},
        {{5, 5, 5, 9}, {9, 9, 7, 7}, {}, {9, 9, 7, 7}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ShortRectIntersect(test.a, test.b), test.intersection);
        EXPECT_EQ(ShortRectUnion(test.a, test.b), test.both);
        EXPECT_EQ(test.a.Intersects(test.b), !test.intersection.IsEmpty());
        const CRect wide = CRect(test.intersection);
        EXPECT_EQ(CRect(test.a).Intersection(CRect(test.b)), wide.IsEmpty() ? CRect() : wide);
    }
}

// A page coordinate beyond 16 bits would otherwise come back as a rectangle somewhere else.
TEST(Rect, ShortRectanglesRefuseWhatDoesNotFit) {
    EXPECT_EQ(CShortRect(CRect(-32768, 0, 32767, 1)), CShortRect(-32768, 0, 32767, 1));
    EXPECT_THROW(static_cast<void>(CShortRect(CRect(0, 0, 32768, 1))), CAssertionFailure);
    EXPECT_THROW(static_cast<void>(CShortRect(0, -32769, 1, 1)), CAssertionFailure);
    EXPECT_THROW(static_cast<void>(CShortRect(0, 0, 32767, 1).Inflated(1, 0)), CAssertionFailure);
}

}  // namespace Cvx
