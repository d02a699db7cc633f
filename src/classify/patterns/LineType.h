#pragma once

#include "platform/corvix/Flags.h"

#include <cstdint>

namespace Draveth {

/// How a line is printed and what kind of block holds it. Selects the line class and the pattern sets.
enum class LineType : uint32_t {
    Italic = 0x1,  ///< the image is a fragment sheared upright
    Bold = 0x2,
    Underlined = 0x4,     ///< a stroke along the base line was erased
    StruckThrough = 0x8,  ///< a stroke across the letters was erased
    Monospace = 0x10,     ///< the line has a grid of character cells
    DraftPrinter = 0x20,
    Typewriter = 0x40,
    BlockKind2 = 0x100,
    BlockKind3 = 0x200,
    Index = 0x400,
    NoWordSpacing = 0x800,    ///< blocks of kind 4: word spaces are not re-examined
    LanguageOption = 0x1000,  ///< handed on from the flags of the language set
    OcrA = 0x2000,
    OcrB = 0x4000,
    E13b = 0x8000,
    Cmc7 = 0x10000,
    Gothic = 0x20000,
    CharacterParts = 0x40000000,  ///< no line has it: it asks for the patterns of parts of characters
};

using CLineTypeFlags = Cvx::CFlags<LineType>;

/// Every kind of print other than ordinary typeset text.
inline constexpr CLineTypeFlags SpecialPrintTypes{LineType::DraftPrinter, LineType::Typewriter, LineType::Index,
                                                  LineType::OcrA,         LineType::OcrB,       LineType::E13b,
                                                  LineType::Cmc7,         LineType::Gothic};

}  // namespace Draveth
