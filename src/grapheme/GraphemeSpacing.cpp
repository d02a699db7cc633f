/*
 * Finds a grapheme's spacing row through an index by code and style that is computed at compile
 * time.
 */
#include "grapheme/GraphemeSpacing.h"

#include <array>

namespace Draveth {

namespace {

enum Style { Upright, Italic };

constexpr struct {
    Grapheme grapheme;
    Style style;
    CGraphemeSpacing spacing;
} SpacingRows[] = {
#include "grapheme/tables/GraphemeSpacing.inc"
};

/// By grapheme and style, the number of the row plus one.
constexpr auto RowNumbers = [] {
    std::array<std::array<uint8_t, 2>, FirstUserGrapheme> numbers = {};
    // A byte numbers at most 255 rows; the next would wrap to 0, which reads as no row.
    uint8_t number = 0;
    for (const auto& row : SpacingRows)
        numbers[row.grapheme][row.style] = ++number;
    return numbers;
}();

}  // namespace

const CGraphemeSpacing* FindGraphemeSpacing(Grapheme grapheme, bool italic) {
    if (grapheme < 0 || IsUserGrapheme(grapheme))
        return nullptr;
    const int number = RowNumbers[grapheme][italic ? Italic : Upright];
    // Number 1 is row 0.
    return number == 0 ? nullptr : &SpacingRows[number - 1].spacing;
}

}  // namespace Draveth
