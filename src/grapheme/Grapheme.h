#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/corvix/Assert.h"
#include "platform/tongara/Names.h"

namespace Draveth {

/// The code of a character's shape, which is what a classifier recognises; 0 is none. One grapheme serves all letters
/// that look alike: "O" is the Latin, Greek and Cyrillic o in both cases, and the zero. Stored patterns hold these
/// codes, so they never change.
using Grapheme = int16_t;

/// The standard graphemes lie below this code, with gaps; the rest is handed out to users' own patterns.
inline constexpr int FirstUserGrapheme = 7936;
inline constexpr int GraphemeCount = 8960;
/// The rarer kanji, named like "j_U+5516", follow this code in the order of their letters.
inline constexpr Grapheme FirstNumberedKanjiGrapheme = 3000;

/// A row of the name tables.
struct CGraphemeRow {
    const char* name;
    Grapheme code;
    /// What the grapheme stands for in plain text, empty when that is its name. A row without it is an alias.
    const char* text = nullptr;
};

/// The names that the compiler knows: all but the Japanese ones and the aliases beyond code page 1251. So each of
/// them is an 8-bit name too.
inline constexpr CGraphemeRow CommonGraphemeRows[] = {
#include "grapheme/tables/CommonGraphemes.inc"
};

/// Whether the code is a standard grapheme or a user grapheme that is allocated now.
bool IsValidGrapheme(int code);

constexpr bool IsUserGrapheme(int code) {
    return code >= FirstUserGrapheme;
}

/// The valid grapheme with this name, alias or text in UTF-8, or 0: the wide lookup, which knows every name.
Grapheme FindGrapheme(std::string_view name);

/// As `FindGrapheme`, but the name must be known. Names that come from files and tables of text go here.
Grapheme GraphemeByName(std::string_view name);

inline bool IsGraphemeName(std::string_view name) {
    return FindGrapheme(name) != 0;
}

/// The same lookups for a name in UTF-16, as one typed by a user.
Grapheme GraphemeByName(std::u16string_view name);
bool IsGraphemeName(std::u16string_view name);

/// As `FindGrapheme`, but only for the 8-bit names, those that code page 1251 can write; 0 for any other.
Grapheme FindGraphemeA(std::string_view name);

/// The 8-bit lookup: as `FindGraphemeA`, but the name must be known. Names are held in UTF-8, so this is where they
/// meet code page 1251: a name that it cannot write is no 8-bit name, and fails as an unknown one does. Only the
/// engine's own constants and name lists come here; in a constant expression an unknown name fails the build.
constexpr Grapheme GraphemeByNameA(std::string_view name) {
    Grapheme grapheme =
        std::is_constant_evaluated() ? Tongara::FindCodeByName(CommonGraphemeRows, name) : FindGraphemeA(name);
    CVX_ASSERT(grapheme != 0);
    return grapheme;
}

// Both in UTF-8; the grapheme must be valid.
std::string GraphemeName(Grapheme grapheme);
std::string GraphemeText(Grapheme grapheme);

/// Takes the lowest free user code; 0 when there is none. Only "grapheme/translation/UserGraphemes.h" calls these two.
Grapheme AllocUserGrapheme();
void FreeUserGrapheme(Grapheme grapheme);

/// `"|"_grapheme`: a grapheme by name or alias, at no cost at run time.
consteval Grapheme operator""_grapheme(const char* name, size_t length) {
    return GraphemeByNameA(std::string_view(name, length));
}

inline constexpr Grapheme GraphemeUnknown = "UNKNOWN"_grapheme;
inline constexpr Grapheme GraphemeNewLine = "NewLine"_grapheme;
inline constexpr Grapheme GraphemeHyphen = "-"_grapheme;
inline constexpr Grapheme GraphemeStick = "|"_grapheme;
inline constexpr Grapheme GraphemeDoubleStick = "||"_grapheme;
inline constexpr Grapheme GraphemeTripleStick = "|||"_grapheme;
inline constexpr Grapheme GraphemeDash = "--"_grapheme;
inline constexpr Grapheme GraphemePeriod = "."_grapheme;
inline constexpr Grapheme GraphemeComma = ","_grapheme;
inline constexpr Grapheme GraphemeOne = "1"_grapheme;
inline constexpr Grapheme GraphemeCapitalI = "I"_grapheme;
inline constexpr Grapheme GraphemeSmallL = "l"_grapheme;
inline constexpr Grapheme GraphemeLeftParenthesis = "("_grapheme;
inline constexpr Grapheme GraphemeRightParenthesis = ")"_grapheme;
inline constexpr Grapheme GraphemeQuotationMark = "\""_grapheme;
inline constexpr Grapheme GraphemeO = "O"_grapheme;
inline constexpr Grapheme GraphemeOBreve = "O("_grapheme;
inline constexpr Grapheme GraphemeSmallI = "i"_grapheme;
inline constexpr Grapheme GraphemeTStroke = "T-"_grapheme;
inline constexpr Grapheme GraphemeBullet = "blt"_grapheme;

}  // namespace Draveth
