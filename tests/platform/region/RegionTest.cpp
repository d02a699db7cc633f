#include "platform/region/Region.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace Draveth {
namespace {

using Cvx::CRect;
using Pixels = std::multiset<std::pair<int, int>>;

Pixels PixelsOf(const std::vector<CRect>& rects) {
    Pixels pixels;
    for (const CRect& rect : rects)
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                pixels.insert({x, y});
    return pixels;
}

TEST(Region, AgreesWithASetOfPixels) {
    std::mt19937 random(1);
    const auto coordinate = [&] { return static_cast<int>(random() % 16) - 3; };
    const Cvx::CPtr<IRegion> region = CreateRegion();
    std::set<std::pair<int, int>> expected;
    for (int step = 0; step < 2000; step++) {
        const CRect rect{coordinate(), coordinate(), coordinate() + 3, coordinate() + 3};
        const auto inRect = [&](std::pair<int, int> p) { return rect.Contains(Cvx::CPoint{p.first, p.second}); };
        const auto operation = random() % 16;
        if (operation == 0) {
            region->ClipToRect(rect);
            std::erase_if(expected, std::not_fn(inRect));
        } else if (operation == 1) {
            region->Inflate(1, 2);
            for (const auto& [x, y] : std::set(expected))
                expected.merge(PixelsOf({{x - 1, y - 2, x + 2, y + 3}}));
        } else if (operation < 8) {
            operation % 2 == 0 ? region->ExcludeRect(rect) : region->ExcludeRegion(*CreateRegion(rect));
            std::erase_if(expected, inRect);
        } else {
            region->AddRect(rect);
            expected.merge(PixelsOf({rect}));
        }
        ASSERT_EQ(PixelsOf(region->GetRects()), Pixels(expected.begin(), expected.end())) << "step " << step;
        ASSERT_EQ(region->IsEmpty(), expected.empty());
    }
}

TEST(Region, JoinsRectanglesAgainAndLeavesItsCloneAlone) {
    const CRect whole{0, 0, 10, 10};
    const CRect hole{3, 3, 6, 6};
    const Cvx::CPtr<IRegion> region = CreateRegion(whole);
    region->ExcludeRect(hole);
    const Cvx::CPtr<IRegion> frame = region->Clone();
    region->AddRect(hole);

    EXPECT_EQ(region->GetRects(), std::vector{whole});
    EXPECT_EQ(frame->GetRects(), (std::vector<CRect>{{0, 0, 10, 3}, {0, 3, 3, 6}, {6, 3, 10, 6}, {0, 6, 10, 10}}));
    EXPECT_EQ(frame->GetBoundingRect(), whole);
}

}  // namespace
}  // namespace Draveth
