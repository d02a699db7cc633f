/*
 * Tests regions by doing the same work twice: each random operation is applied to a region and to
 * a plain set of pixels, and the two must agree after every step. PixelsOf turns rectangles into
 * pixels for that comparison, while ExpectBands checks the form of the rectangle list, which the
 * pixels cannot show. A second test follows one region through cutting, cloning and filling with
 * exact lists.
 */
#include "platform/region/Region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace Draveth {
namespace {

using Cvx::CRect;
using Pixels = std::multiset<std::pair<int, int>>;

// A multiset keeps repeats, so a pixel covered by two overlapping rectangles appears twice and the
// comparison with a set fails. Right and bottom are exclusive: {0, 0, 2, 1} gives (0, 0) and (1,
// 0).
Pixels PixelsOf(const std::vector<CRect>& rects) {
    Pixels pixels;
    for (const CRect& rect : rects)
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                pixels.insert({x, y});
    return pixels;
}

/// The rectangles in bands, each band as few rectangles as its rows allow and no two alike bands joined, so that
/// equal regions give equal lists.
void ExpectBands(const std::vector<CRect>& rects) {
    // A band is the run of neighbours in the list that share a top. The main loop then asks that
    // they share a bottom too.
    const auto bandOf = [&](size_t first) {
        size_t end = first;
        while (end < rects.size() && rects[end].top == rects[first].top)
            end++;
        return std::vector<CRect>(rects.begin() + first, rects.begin() + end);
    };
    std::vector<CRect> above;
    for (size_t first = 0; first < rects.size();) {
        const std::vector<CRect> band = bandOf(first);
        for (size_t i = 0; i < band.size(); i++) {
            ASSERT_FALSE(band[i].IsEmpty());
            ASSERT_EQ(band[i].bottom, band[0].bottom);
            // Strictly less, since two rectangles that touch within a band cover the same rows and
            // should be one.
            if (i > 0) {
                ASSERT_LT(band[i - 1].right, band[i].left) << "rectangles of a band touch or are out of order";
            }
        }
        if (!above.empty()) {
            ASSERT_LE(above[0].bottom, band[0].top);
            const auto sameColumns = [](const CRect& a, const CRect& b) {
                return a.left == b.left && a.right == b.right;
            };
            // Bands with the same columns may follow each other only across a gap. If one ends at
            // row 3 and the next starts at row 3, they must have been joined.
            ASSERT_FALSE(above[0].bottom == band[0].top && std::ranges::equal(above, band, sameColumns))
                << "two alike bands are not joined";
        }
        above = band;
        first += band.size();
    }
}

TEST(Region, AgreesWithASetOfPixels) {
    // The fixed seed gives the same run each time, so the step number in a failure message is
    // enough to find it again.
    std::mt19937 random(1);
    const auto coordinate = [&] { return static_cast<int>(random() % 16) - 3; };
    const Cvx::CPtr<IRegion> region = CreateRegion();
    std::set<std::pair<int, int>> expected;
    for (int step = 0; step < 2000; step++) {
        // Left and top lie in -3 to 12, right and bottom in 0 to 15, so some rectangles come out
        // empty or reversed, as with left 10 and right 2. The braces make the four draws happen
        // from left to right.
        const CRect rect{coordinate(), coordinate(), coordinate() + 3, coordinate() + 3};
        const auto inRect = [&](std::pair<int, int> p) { return rect.Contains(Cvx::CPoint{p.first, p.second}); };
        // Half of the draws, 8 to 15, add a rectangle. Draws 3 to 7 take one away, through
        // ExcludeRect when even and ExcludeRegion when odd, and 0 to 2 are the rarer operations.
        const auto operation = random() % 16;
        if (operation == 0) {
            region->ClipToRect(rect);
            std::erase_if(expected, std::not_fn(inRect));
        } else if (operation == 1) {
            region->Inflate(1, 2);
            // The loop runs over a copy because merge puts new pixels into expected. Without it
            // the new pixels could be visited and grown again. Each old pixel becomes a block 3
            // wide and 5 high, as Inflate(1, 2) asks.
            for (const auto& [x, y] : std::set(expected))
                expected.merge(PixelsOf({{x - 1, y - 2, x + 2, y + 3}}));
        } else if (operation == 2) {
            const CRect other{coordinate(), coordinate(), coordinate() + 3, coordinate() + 3};
            // The region to take away is itself built from two rectangles that may overlap, lie
            // apart or be empty, so ExcludeRegion also meets shapes of several bands.
            const Cvx::CPtr<IRegion> holes = CreateRegion(rect);
            holes->AddRect(other);
            region->ExcludeRegion(*holes);
            std::erase_if(expected, [&](std::pair<int, int> p) {
                return inRect(p) || other.Contains(Cvx::CPoint{p.first, p.second});
            });
        } else if (operation < 8) {
            operation % 2 == 0 ? region->ExcludeRect(rect) : region->ExcludeRegion(*CreateRegion(rect));
            std::erase_if(expected, inRect);
        } else {
            region->AddRect(rect);
            expected.merge(PixelsOf({rect}));
        }
        ASSERT_EQ(PixelsOf(region->GetRects()), Pixels(expected.begin(), expected.end())) << "step " << step;
        ASSERT_EQ(region->IsEmpty(), expected.empty());
        ExpectBands(region->GetRects());
        // A failed ASSERT inside ExpectBands returns from that function alone, so the test has to
        // stop itself here.
        if (HasFatalFailure())
            return;
        // When no pixel is left this stays a default CRect, and the region must report the same.
        CRect bounds;
        for (const auto& [x, y] : expected)
            bounds = bounds.Union({x, y, x + 1, y + 1});
        ASSERT_EQ(region->GetBoundingRect(), bounds) << "step " << step;
    }
}

TEST(Region, JoinsRectanglesAgainAndLeavesItsCloneAlone) {
    const CRect whole{0, 0, 10, 10};
    const CRect hole{3, 3, 6, 6};
    const Cvx::CPtr<IRegion> region = CreateRegion(whole);
    region->ExcludeRect(hole);
    // The clone is taken while the hole is open. Filling the hole in the region afterwards must
    // not change it.
    const Cvx::CPtr<IRegion> frame = region->Clone();
    region->AddRect(hole);

    // The three bands have the same columns again once the hole is filled, so they must shrink
    // back to one rectangle.
    EXPECT_EQ(region->GetRects(), std::vector{whole});
    // The hole splits rows 3 to 5 into a left and a right part, with one full-width band above and
    // one below.
    EXPECT_EQ(frame->GetRects(), (std::vector<CRect>{{0, 0, 10, 3}, {0, 3, 3, 6}, {6, 3, 10, 6}, {0, 6, 10, 10}}));
    EXPECT_EQ(frame->GetBoundingRect(), whole);
}

}  // namespace
}  // namespace Draveth
