#pragma once

#include <cstdint>

namespace Draveth {

enum class CharacterImageKind {
    Runs = 0,   ///< Rows of run words, as in IRecognizerImageCallback::OnStrip.
    Bitmap = 1  ///< A bit for each pixel, the leftmost in the highest bit; 1 is black.
};

/// Describes the pixels of one isolated character.
struct CCharacterImageInfo {
    CharacterImageKind kind = CharacterImageKind::Runs;
    int width = 0;
    int height = 0;
    /// The rest concerns bitmaps, which must have one plane of one bit for each pixel.
    int bytesPerRow = 0;
    int planes = 1;
    int bitsPerPixel = 1;
};

enum class CharacterFlag : uint32_t {
    UseStructural = 0x200,  ///< Check the readings with the structural rules.
    Thorough = 0x400,       ///< Use every classifier and every check.
    AllowSubscript = 0x10000,
    AllowSuperscript = 0x20000,
    CheckMerged = 0x40000,   ///< Find out whether the image is several characters stuck together.
    RightToLeft = 0x1000000  ///< Read it in the right-to-left languages of the set.
};

enum class CharacterReadingKind : uint32_t { Normal = 0, Subscript = 1, Superscript = 2, Merged = 4 };

/// One way to read a character.
struct CCharacterReading {
    /// The shape; IRecognizerInfo::GetGraphemeTranslations gives its letters.
    int16_t grapheme = 0;
    /// From 0 to 55.
    uint16_t weight = 0;
    CharacterReadingKind kind = CharacterReadingKind::Normal;
};

}  // namespace Draveth
