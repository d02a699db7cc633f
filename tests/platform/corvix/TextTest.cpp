/*
 * Checks how text is cut into pieces and how it is made fit to print on a terminal. The two
 * splitters run on the same cases and must agree, one returning its own list and the other filling
 * room that the caller provides.
 */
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
        // The returned span covers just the filled part of the room, so its size is the number of
        // pieces.
        const std::span<std::string_view> into = SplitInto(text, room);
        EXPECT_EQ(Pieces(into.begin(), into.end()), pieces) << text;
    }
    EXPECT_EQ(Split("x,,y,", ','), (Pieces{"x", "y"}));
}

TEST(Text, SplitIntoStopsWhereTheRoomEnds) {
    std::array<std::string_view, 2> room;
    const std::span<std::string_view> into = SplitInto("one two three", room);
    EXPECT_EQ(Pieces(into.begin(), into.end()), (Pieces{"one", "two"}));
    // With no room at all nothing may be written, even though the text has a piece.
    EXPECT_TRUE(SplitInto("one", std::span<std::string_view>()).empty());
}

TEST(Text, ForTerminalEscapesWhatATerminalWouldObey) {
    const struct {
        std::string_view text, shown;
    } cases[] = {
        {"page 1.png", "page 1.png"},
        {"Щука \xEF\xBF\xBD.tif", "Щука \xEF\xBF\xBD.tif"},
        {"\x1B]0;owned\x07\x1B[2J.png", "\\x1B]0;owned\\x07\\x1B[2J.png"},
        {"a\nb\tc\x7F", "a\\x0Ab\\x09c\\x7F"},
        {"\xC2\x9B"
         "31m",
         "\\u009B31m"},
        {"\x9B"
         "31m \xFF \xE2\x82",
         "\\x9B31m \\xFF \\xE2\\x82"},
        {"invoice\u202Efdp.exe \u2067x\u2069 \u200F", "invoice\\u202Efdp.exe \\u2067x\\u2069 \\u200F"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(ForTerminal(text), shown);
}

}  // namespace Cvx
