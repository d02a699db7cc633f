#include "grapheme/Grapheme.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <iterator>

#include "grapheme/GridSet.h"
#include "platform/corvix/Text.h"
#include "platform/tongara/Letter.h"

namespace Draveth {

namespace {

constexpr CGraphemeRow RareGraphemeRows[] = {
#include "grapheme/tables/RareGraphemes.inc"
};

static_assert(Tongara::IsSortedByName(CommonGraphemeRows) && Tongara::IsSortedByName(RareGraphemeRows));

constexpr std::string_view UserPrefix = "User";

constexpr size_t CommonRowCount = std::size(CommonGraphemeRows);
constexpr size_t NamedRowCount = CommonRowCount + std::size(RareGraphemeRows);

constexpr const CGraphemeRow& NamedRow(size_t index) {
    return index < CommonRowCount ? CommonGraphemeRows[index] : RareGraphemeRows[index - CommonRowCount];
}

constexpr uint32_t HashName(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char character : name)
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
    return hash;
}

/// The rows of both name tables by the hash of the name, made by the compiler, since thousands of names are looked up
/// at every start. Each slot holds one more than the index of a row in `NamedRow`, or 0; a common name comes before a
/// rare one of the same spelling, as in a search of the two tables in turn.
struct CNameIndex {
    static constexpr size_t SlotCount = std::bit_ceil(2 * NamedRowCount);

    std::array<uint16_t, SlotCount> slots = {};

    static constexpr size_t SlotOf(std::string_view name) { return HashName(name) & (SlotCount - 1); }
    static constexpr size_t NextSlot(size_t slot) { return (slot + 1) & (SlotCount - 1); }

    constexpr CNameIndex() {
        static_assert(NamedRowCount < UINT16_MAX);
        for (size_t index = 0; index < NamedRowCount; index++) {
            const std::string_view name = NamedRow(index).name;
            size_t slot = SlotOf(name);
            while (slots[slot] != 0 && NamedRow(slots[slot] - 1).name != name)
                slot = NextSlot(slot);
            if (slots[slot] == 0)
                slots[slot] = static_cast<uint16_t>(index + 1);
        }
    }

    constexpr Grapheme Find(std::string_view name) const {
        for (size_t slot = SlotOf(name); slots[slot] != 0; slot = NextSlot(slot))
            if (Tongara::CompareNames(NamedRow(slots[slot] - 1).name, name) == 0)
                return NamedRow(slots[slot] - 1).code;
        return 0;
    }
};

constexpr CNameIndex NameIndex;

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

Grapheme GraphemeByName(std::u16string_view name) {
    return GraphemeByName(Cvx::ToUtf8(name));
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
