#pragma once

#include <draveth/TextType.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Draveth::Patterns {

/// What happens to a glyph between the type and the classifier, besides ordinary wear.
enum class PrintEffect { None, Straightened, UnderlineErased, Ribbon, DotMatrix, MagneticInk };

/// Which of the shapes for no particular font type a font type has, besides its own.
enum class SharedShapes { All, Latin, Signs, None };

/// How the engine is asked to read printed lines of a font type.
struct CLineReading {
    TextType textType = TextType::Typeset;
    std::string_view language;
    /// The resolution of line images that give none.
    int resolution = 300;
    /// Letters that stand on the base line and reach the letter height, and so measure the line.
    std::u16string_view bodyLetters = u"acemnoruvwx";
    /// Whether a piece that stands for no grapheme, such as a part of a sign printed in several, is cut as junk.
    bool cutsPartsAsJunk = false;
    /// Signs printed as strokes side by side: where one is cut, each of its strokes alone, and the sign together with a
    /// close neighbour, are cut as junk as well, so that the engine neither reads its strokes apart nor joins it to a
    /// figure.
    std::u16string_view signsInStrokes;
};

/// How the samples of one of the engine's font types are made.
struct CFontType {
    struct CSource {
        std::string_view style;
        /// Scales the number of samples taken from each font of the style.
        float share;
        /// Added to the stroke width, in small-letter heights.
        float extraInk = 0;
    };

    std::string_view name;
    std::vector<CSource> sources;
    PrintEffect effect = PrintEffect::None;
    SharedShapes sharedShapes = SharedShapes::All;
    /// How its printed lines are read, where letters are cut from them as well.
    std::optional<CLineReading> printedLines;
    /// Whether the fonts that fonts.txt limits to a few scripts print for it too.
    bool takesLimitedFonts = true;
};

/// The font types that are trained. Normal comes first, since Bold and Underline use its raster patterns.
std::span<const CFontType> TrainedFontTypes();

/// Italics as they stand on the page, which the italic test tells from upright letters.
const CFontType& PrintedItalics();

}  // namespace Draveth::Patterns
