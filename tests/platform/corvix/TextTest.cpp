#include "platform/corvix/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace Cvx {

using Pieces = std::vector<std::string_view>;

TEST(Text, SplitDropsEmptyPieces) {
    const struct {
        std::string_view text;
        Pieces pieces;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"one", {"one"}},
        {" one  two three ", {"one", "two", "three"}},
        {"a\tb c", {"a\tb", "c"}},
    };
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(Split(text), pieces) << text;
        std::array<std::string_view, 8> room;
        const std::span<std::string_view> into = SplitInto(text, room);
        EXPECT_EQ(Pieces(into.begin(), into.end()), pieces) << text;
    }
    EXPECT_EQ(Split("x,,y,", ','), (Pieces{"x", "y"}));
}

TEST(Text, SplitIntoStopsWhereTheRoomEnds) {
    std::array<std::string_view, 2> room;
    const std::span<std::string_view> into = SplitInto("one two three", room);
    EXPECT_EQ(Pieces(into.begin(), into.end()), (Pieces{"one", "two"}));
    EXPECT_TRUE(SplitInto("one", std::span<std::string_view>()).empty());
}

}  // namespace Cvx
