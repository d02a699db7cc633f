#include "fonts/Typeface.h"

#include <gtest/gtest.h>

namespace Draveth::Patterns {

namespace {

/// Whether the outline inks a point, in small-letter heights.
bool IsInked(const COutline& outline, CPointF point) {
    constexpr float Scale = 100;
    COutline placed = outline;
    placed.Transform([](CPointF p) { return CPointF{(p.x + 1) * Scale, (p.y + 1) * Scale}; });
    const CCoverage picture = placed.Rasterize(static_cast<int>(3 * Scale), static_cast<int>(3 * Scale));
    const int x = static_cast<int>((point.x + 1) * Scale), y = static_cast<int>((point.y + 1) * Scale);
    return picture.At(x, picture.height - 1 - y) >= 0.5f;
}

}  // namespace

// The long s keeps the f's stem, hook and the bar's left arm, and loses the arm right of the stem.
TEST(Typeface, MakesALongSFromAnFByCuttingTheBarBackToTheStem) {
    COutline f;
    f.AddRectangle({0, -0.3f, 0.2f, 1.4f});
    f.AddRectangle({-0.15f, 0.85f, 0.55f, 0.95f});
    f.AddRectangle({0.2f, 1.25f, 0.6f, 1.4f});
    const COutline longS = LongSFromF(f);
    struct CCase {
        CPointF point;
        bool isInked;
    };
    for (const auto [point, isInked] : {CCase{{0.4f, 0.9f}, false}, CCase{{-0.1f, 0.9f}, true},
                                        CCase{{0.1f, 0.9f}, true}, CCase{{0.1f, 0.2f}, true},
                                        CCase{{0.5f, 1.3f}, true}, CCase{{0.1f, -0.2f}, true}}) {
        EXPECT_TRUE(IsInked(f, point));
        EXPECT_EQ(IsInked(longS, point), isInked) << point.x << ", " << point.y;
    }
}

}  // namespace Draveth::Patterns
