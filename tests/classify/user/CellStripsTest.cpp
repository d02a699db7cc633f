/*
 * Checks `Correlate` against a plain sum over ordinary arrays that hold the same numbers as the
 * strips.
 */
#include <gtest/gtest.h>

#include <random>

#include "classify/user/CellStrips.h"

namespace Draveth::Testing {
namespace {

// Grids of odd and even heights, narrower and wider than a strip, shifted past each other's edges.
TEST(CellStrips, CorrelateAddsTheProductsOfTheCellsThatMeet) {
    // The fixed seed gives the same grids in each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Cells range from -30 to 30; the remainder is made an int before 30 is taken off, as unsigned
    // it would wrap.
    const auto fill = [&](int width, int height) {
        std::vector<std::vector<int16_t>> cells(height, std::vector<int16_t>(width));
        CCellStrips strips(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                strips.At(x, y) = cells[y][x] = static_cast<int16_t>(static_cast<int>(random() % 61) - 30);
        return std::pair(cells, strips);
    };
    for (const auto [ownWidth, ownHeight, otherWidth, otherHeight] :
         {std::array{5, 7, 5, 7}, {17, 12, 23, 9}, {24, 1, 20, 3}, {40, 31, 9, 30}, {8, 2, 16, 1}}) {
        const auto [own, ownStrips] = fill(ownWidth, ownHeight);
        const auto [other, otherStrips] = fill(otherWidth, otherHeight);
        const int width = std::min(ownWidth, otherWidth);
        // Goes one step past the last contact on both sides: two heights of 7 give -8 to 8, where
        // -7 and 7 already expect 0.
        for (int shift = -otherHeight - 1; shift <= ownHeight + 1; ++shift) {
            int expected = 0;
            // Row y meets row y - shift of the other grid: at shift 2, rows 2 to 6 meet 0 to 4.
            for (int y = std::max(shift, 0); y < std::min(ownHeight, otherHeight + shift); ++y)
                for (int x = 0; x < width; ++x)
                    expected += own[y][x] * other[y - shift][x];
            EXPECT_EQ(ownStrips.Correlate(otherStrips, shift), expected)
                << ownWidth << " " << ownHeight << " " << shift;
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
