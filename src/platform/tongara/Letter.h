#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/corvix/Assert.h"
#include "platform/tongara/Names.h"

/// The language library: letters, their case, and the languages that are written with them.
namespace Tongara {

/// A letter, digit or sign of text, in a code space of its own; 0 is none. Printable ASCII has the lowest codes.
/// Stored files hold these codes, so they never change.
using Letter = int16_t;

/// Every code from 1 up to this one, exclusive, is a letter.
inline constexpr int lettersCount = 7472;
/// The rarer kanji are known by code point alone ("0x5516") and take the last codes, in JIS order.
inline constexpr int NumberedKanjiCount = 4475;
inline constexpr Letter FirstNumberedKanji = lettersCount - NumberedKanjiCount;

enum class LetterCase : uint8_t { None, Small, Capital, Title };

/// A row of the letter tables.
struct CLetterRow {
    enum Kind : uint8_t { Sign, Caseless, Small, Capital };

    const char* name;
    Letter code;
    char16_t character;
    Kind kind = Sign;
    char16_t otherCase = 0;
};

/// Every letter but the Japanese ones, which the compiler need not know by name.
inline constexpr CLetterRow CommonLetterRows[] = {
#include "platform/tongara/tables/CommonLetters.inc"
};

constexpr bool IsValidLetter(int code) {
    return code > 0 && code < lettersCount;
}

/// The letter of that name, or 0.
Letter FindLetter(std::string_view name);

/// The letter of that name, which must exist. In a constant expression an unknown name fails the build.
constexpr Letter GetLetter(std::string_view name) {
    Letter letter = std::is_constant_evaluated() ? FindCodeByName(CommonLetterRows, name) : FindLetter(name);
    CVX_ASSERT(letter != 0);
    return letter;
}

std::string GetLetterName(Letter letter);

/// Every letter has a character of its own; 0 for a code that is no letter.
char16_t GetUnicodeFromLetter(Letter letter);
/// 0 for a character without a letter. A few letters have a second character, which leads to them too.
Letter GetLetterFromUnicode(char16_t character);

LetterCase LinguisticLetterCase(Letter letter);

/// The letter's plain counterpart in the other case, whatever the language; the letter itself when it has none.
Letter OtherCaseLetter(Letter letter);

inline namespace Literals {

/// `"_А"_letter`: a letter by name, at no cost at run time.
consteval Letter operator""_letter(const char* name, size_t length) {
    return GetLetter({name, length});
}

}  // namespace Literals

}  // namespace Tongara

namespace Draveth {
using Tongara::Letter;
using Tongara::LetterCase;
using namespace Tongara::Literals;
}  // namespace Draveth
