#pragma once

#include "platform/corvix/Flags.h"
#include "platform/corvix/Rect.h"
#include "platform/tongara/Language.h"
#include "platform/tongara/Letter.h"

#include <cstdint>

namespace Draveth {

enum class TextLetterFlag : uint32_t {
    Italic = 0x1,
    Underlined = 0x2,
    StruckOut = 0x4,
    Subscript = 0x8,
    Superscript = 0x10,
    SmallCapital = 0x20,
    DropCapital = 0x40,
    OfMarkedModel = 0x80,  ///< Of a word read by a model that carries a marker.
    Bold = 0x100,          ///< Known to be bold from a trained pattern.
    NotBold = 0x200,       ///< Known not to be.
    Doubtful = 0x2000,     ///< Worth a look by the user, at the parameters' hilite level.
    Carry = 0x4000         ///< A dictionary took it for the hyphen of a broken word.
};

/// One recognised letter.
struct CTextLetterRecord {
    static constexpr uint32_t NoPattern = 0xFFFFFFFF;

    /// A code of the language library, not Unicode. "UNKNOWN" stands for what could not be read, and "CARRY" for the
    /// hyphen of a word that goes on in the next line.
    Tongara::Letter letter = 0;
    Tongara::LanguageId language = 0;
    /// How well the shape matched, from 0 to 55.
    uint16_t weight = 0;
    /// The chance in percent that the shape was read right, or -1 if it was not estimated.
    int8_t percentage = -1;
    Cvx::CFlags<TextLetterFlag> flags;
    /// In page coordinates, and never empty.
    Cvx::CRect rect;
    /// The pattern that matched, and its variant.
    uint32_t patternReference = NoPattern;
    uint16_t patternVariant = 0;
    /// What two of the classifiers think of the reading, from -100 (surely wrong) to 100 (surely right).
    int16_t omnifontWeight = 0;
    int16_t rasterWeight = 0;
    /// In tenths of a pixel.
    uint16_t strokeWidth = 1;
    /// The number of black pixels.
    uint16_t inkArea = 1;
};

}  // namespace Draveth
