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
}

// A page coordinate beyond 16 bits would otherwise come back as a rectangle somewhere else.
TEST(Rect, ShortRectanglesRefuseWhatDoesNotFit) {
    EXPECT_EQ(CShortRect(CRect(-32768, 0, 32767, 1)), CShortRect(-32768, 0, 32767, 1));
    EXPECT_THROW(static_cast<void>(CShortRect(CRect(0, 0, 32768, 1))), CAssertionFailure);
    EXPECT_THROW(static_cast<void>(CShortRect(0, -32769, 1, 1)), CAssertionFailure);
    EXPECT_THROW(static_cast<void>(CShortRect(0, 0, 32767, 1).Inflated(1, 0)), CAssertionFailure);
}

}  // namespace Cvx
