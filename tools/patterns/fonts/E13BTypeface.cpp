#include <array>

#include "fonts/Typeface.h"
#include "platform/corvix/Text.h"

namespace Draveth::Patterns {

namespace {

constexpr int GridRows = 9;

// The signs are laid out on a grid of 0.013 inch, nine cells high. Blur rounds their corners as the standard does.
constexpr std::array Signs = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "⑆", "⑇", "⑈", "⑉"};
constexpr std::string_view Drawing =
#include "embedded/e13b.txt.inc"
    ;

}  // namespace

CTypeface CTypeface::E13B() {
    constexpr size_t Pitch = 8;
    constexpr float Cell = 1.f / GridRows;
    const auto rows = Cvx::Split(Drawing, '\n');
    CTypeface typeface;
    typeface.capitalHeight = 1;
    typeface.stemWidth = Cell;
    for (int row = 0; row < GridRows; row++) {
        for (size_t at = 0; at < rows[row].size(); at++) {
            const float left = at % Pitch * Cell, top = 1 - row * Cell;
            if (rows[row][at] == '#')
                typeface.outlines[Signs[at / Pitch]].AddRectangle({left, top - Cell, left + Cell, top});
        }
    }
    return typeface;
}

}  // namespace Draveth::Patterns
