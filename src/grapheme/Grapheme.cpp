#include "grapheme/Grapheme.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "grapheme/GridSet.h"
#include "platform/corvix/Text.h"
#include "platform/tongara/Letter.h"
#include "platform/tongara/NameIndex.h"

namespace Draveth {

namespace {

constexpr CGraphemeRow RareGraphemeRows[] = {
#include "grapheme/tables/RareGraphemes.inc"
};

static_assert(Tongara::IsSortedByName(CommonGraphemeRows) && Tongara::IsSortedByName(RareGraphemeRows));

constexpr std::string_view UserPrefix = "User";

/// Thousands of names are looked up at every start.
constexpr Tongara::CNameIndex NameIndex(CommonGraphemeRows, RareGraphemeRows);

/// Visits the one row of each named grapheme that is not an alias.
template <class Visitor>
constexpr void ForEachMainRow(Visitor visit) {
    for (const CGraphemeRow& row : CommonGraphemeRows)
        if (row.text != nullptr)
            visit(row);
    for (const CGraphemeRow& row : RareGraphemeRows)
        if (row.text != nullptr)
            visit(row);
}

// The codes below the user range that no row defines are 428 in 27 runs, from 0 up to 7816..7935: the run list
// holds where a count of 26 runs is quoted.
constinit CGridSet validGraphemes = [] {
    CGridSet standard;
    ForEachMainRow([&](const CGraphemeRow& row) { standard.Add(row.code); });
    for (int i = 0; i < Tongara::NumberedKanjiCount; i++)
        standard.Add(FirstNumberedKanjiGrapheme + i);
    return standard;
}();

/// Null for the numbered kanji and for user graphemes.
const CGraphemeRow* MainRow(Grapheme grapheme) {
    static const auto rows = [] {
        std::array<const CGraphemeRow*, GraphemeCount> byCode = {};
        ForEachMainRow([&](const CGraphemeRow& row) { byCode[row.code] = &row; });
        return byCode;
    }();
    CVX_ASSERT(IsValidGrapheme(grapheme));
    return rows[grapheme];
}

char16_t CharacterOfNumberedKanji(Grapheme grapheme) {
    const int number = grapheme - FirstNumberedKanjiGrapheme;
    return Tongara::GetUnicodeFromLetter(static_cast<Letter>(Tongara::FirstNumberedKanji + number));
}

Grapheme FindNumberedKanji(std::string_view name) {
    const std::u16string text = Cvx::ToUtf16(name);
    const char16_t character = text.size() == 1 ? text[0] : Tongara::CodePointOfName(name, "j_U+", "0123456789ABCDEF");
    const int number = Tongara::GetLetterFromUnicode(character) - Tongara::FirstNumberedKanji;
    return static_cast<Grapheme>(number >= 0 ? FirstNumberedKanjiGrapheme + number : 0);
}

Grapheme FindUserGrapheme(std::string_view name) {
    if (!name.starts_with(UserPrefix))
        return 0;
    uint16_t number = 0;
    std::from_chars(name.data() + UserPrefix.size(), name.data() + name.size(), number);
    const int code = FirstUserGrapheme + number;
    const auto grapheme = static_cast<Grapheme>(code);
    return IsValidGrapheme(code) && GraphemeName(grapheme) == name ? grapheme : Grapheme{0};
}

/// Texts are seldom asked for, so they have no index.
Grapheme FindByText(std::string_view text) {
    Grapheme found = 0;
    if (!text.empty())
        ForEachMainRow([&](const CGraphemeRow& row) {
            if (Tongara::CompareNames(row.text, text) == 0)
                found = row.code;
        });
    return found;
}

}  // namespace

const CGridSet& ValidGraphemes() {
    return validGraphemes;
}

bool IsValidGrapheme(int code) {
    return validGraphemes.Has(code);
}

Grapheme FindGrapheme(std::string_view name) {
    if (const Grapheme grapheme = NameIndex.Find(name))
        return grapheme;
    if (const Grapheme grapheme = FindNumberedKanji(name))
        return grapheme;
    if (const Grapheme grapheme = FindUserGrapheme(name))
        return grapheme;
    return FindByText(name);
}

Grapheme GraphemeByName(std::string_view name) {
    const Grapheme grapheme = FindGrapheme(name);
    CVX_ASSERT(grapheme != 0);
    return grapheme;
}

Grapheme GraphemeByName(std::u16string_view name) {
    return GraphemeByName(Cvx::ToUtf8(name));
}

Grapheme FindGraphemeA(std::string_view name) {
    const bool isAscii = std::ranges::all_of(name, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    return isAscii || Cvx::ToCodePage1251(Cvx::ToUtf16(name)) ? FindGrapheme(name) : Grapheme{0};
}

bool IsGraphemeName(std::u16string_view name) {
    return IsGraphemeName(Cvx::ToUtf8(name));
}

std::string GraphemeName(Grapheme grapheme) {
    if (const CGraphemeRow* row = MainRow(grapheme))
        return row->name;
    if (IsUserGrapheme(grapheme))
        return std::string(UserPrefix) + std::to_string(grapheme - FirstUserGrapheme);
    return Cvx::Format("j_U+%04X", CharacterOfNumberedKanji(grapheme));
}

std::string GraphemeText(Grapheme grapheme) {
    if (const CGraphemeRow* row = MainRow(grapheme))
        return *row->text != 0 ? row->text : row->name;
    if (IsUserGrapheme(grapheme))
        return GraphemeName(grapheme);
    return Cvx::ToUtf8(std::u16string(1, CharacterOfNumberedKanji(grapheme)));
}

Grapheme AllocUserGrapheme() {
    for (Grapheme grapheme = FirstUserGrapheme; grapheme < GraphemeCount; grapheme++) {
        if (!validGraphemes.Has(grapheme)) {
            validGraphemes.Add(grapheme);
            // A user entry's name, text and 8-bit name are made from its code when they are asked for, so it is what
            // they make that must be there: the name, the text, and the 8-bit name leading back to the code.
            const std::string name = GraphemeName(grapheme);
            CVX_ASSERT(!name.empty());
            CVX_ASSERT(!GraphemeText(grapheme).empty());
            CVX_ASSERT(FindGraphemeA(name) == grapheme);
            return grapheme;
        }
    }
    return 0;
}

void FreeUserGrapheme(Grapheme grapheme) {
    CVX_ASSERT(IsValidGrapheme(grapheme) && IsUserGrapheme(grapheme));
    validGraphemes.Remove(grapheme);
}

}  // namespace Draveth
