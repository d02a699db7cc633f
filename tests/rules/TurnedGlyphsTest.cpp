// The turn given to drawn glyphs, as a page laid askew is scanned.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

struct CInk {
    int pixels = 0;
    Cvx::CRect box;
    int bottomOfMiddle = -1;  ///< the lowest inked row of the middle column
};

CInk InkOf(const CRuleSample& sample) {
    const CTextArt art = ArtFromImage(sample.pixels);
    CInk ink;
    for (int y = 0; y < static_cast<int>(art.size()); ++y) {
        const std::string& row = art[y];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            if (row[x] != '#')
                continue;
            ++ink.pixels;
            ink.box = ink.box.Union({x, y, x + 1, y + 1});
            if (x == static_cast<int>(row.size()) / 2)
                ink.bottomOfMiddle = std::max(ink.bottomOfMiddle, y);
        }
    }
    return ink;
}

// Rings standing high over a long line: turned by three degrees, its ends rise and fall by more than the white above
// and below them, so the image must grow to keep them.
TEST(TurnedGlyphs, KeepAllTheirInkAndTurnAboutTheMiddleOfTheBaseLine) {
    const std::string text = "ÅÅÅÅÅÅÅÅÅÅÅÅ";
    const CTypeStyle style{.font = SansFont, .size = 40};
    const CRuleSample upright = RenderDegraded(text, style, {});
    const CInk uprightInk = InkOf(upright);
    ASSERT_GT(uprightInk.box.top, 0);
    for (const int turn : {-30, -7, 7, 30}) {
        SCOPED_TRACE(turn);
        const CRuleSample turned = RenderDegraded(text, style, {}, turn);
        const CInk turnedInk = InkOf(turned);
        const double angle = std::abs(turn) * std::numbers::pi / 1800;
        EXPECT_NEAR(turnedInk.box.Height(),
                    uprightInk.box.Height() * std::cos(angle) + uprightInk.box.Width() * std::sin(angle), 2);
        EXPECT_NEAR(turnedInk.pixels, uprightInk.pixels, uprightInk.pixels * 0.02);
        // The middle of the base line stays where it was on the letters, however many rows were added above.
        EXPECT_EQ(turnedInk.bottomOfMiddle - turned.baseLine, uprightInk.bottomOfMiddle - upright.baseLine);
    }
}

// Clockwise: the right end of a line goes down, by about a twentieth of its length at three degrees.
TEST(TurnedGlyphs, TurnClockwise) {
    const CTextArt art = ArtFromImage(RenderDegraded("IIIIIIII", {.font = SansFont, .size = 30}, {}, 30).pixels);
    std::vector<int> bottoms;  // the lowest inked row of each column that has ink
    for (size_t x = 0; x < art.front().size(); ++x) {
        int bottom = -1;
        for (size_t y = 0; y < art.size(); ++y)
            bottom = art[y][x] == '#' ? static_cast<int>(y) : bottom;
        if (bottom >= 0)
            bottoms.push_back(bottom);
    }
    ASSERT_GE(bottoms.size(), 8U);
    const auto quarter = static_cast<std::ptrdiff_t>(bottoms.size() / 4);
    const int left = *std::max_element(bottoms.begin(), bottoms.begin() + quarter);
    const int right = *std::max_element(bottoms.end() - quarter, bottoms.end());
    EXPECT_GE(right - left, 2);
}

}  // namespace
}  // namespace Draveth::Testing
