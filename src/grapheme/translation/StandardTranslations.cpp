/*
 * Turns the two embedded texts into translation tables and sorts their readings into the global
 * maps. `CSourceRows` cuts a line into a grapheme name, letters and an optional column of words,
 * which `CRowTraits` turns into zones and flags. The table for index 0 also gets rows for Japanese
 * graphemes that its text leaves out. Tables and maps are function-local statics: the first
 * request for a map builds its table before it, and one table can be in use without the other
 * being built.
 */
#include <algorithm>
#include <unordered_map>

#include "grapheme/TableText.h"
#include "grapheme/accents/AccentKindSubstitutions.h"
#include "grapheme/translation/GridMap.h"
#include "grapheme/translation/TranslationTable.h"

// The two standard tables, read from their texts in data/, and the maps made of them.
namespace Draveth {

namespace {

constexpr std::string_view TranslationsText =
#include "embedded/translations.txt.inc"
    ;

constexpr std::string_view HebrewTranslationsText =
#include "embedded/translations-hebrew.txt.inc"
    ;

constexpr Grapheme FirstKanjiGrapheme = 1002;

constexpr std::pair<std::string_view, CGeometryZone> TopZones[] = {
    {"AboveCapital", Zones::AboveCapital},
    {"Ascender", Zones::Ascender},
    {"Capital", Zones::Capital},
    {"CapitalOrHigher", Zones::CapitalOrHigher},
    {"MiddleOrHigher", Zones::MiddleOrHigher},
    {"MiddleToCapital", Zones::MiddleToCapital},
    {"XHeight", Zones::XHeight},
    {"XHeightToAscender", Zones::XHeightToAscender},
};

constexpr std::pair<std::string_view, CGeometryZone> BottomZones[] = {
    {"AboveMiddle", Zones::AboveMiddle},   {"Base", Zones::Base},
    {"BaseOrLower", Zones::BaseOrLower},   {"BelowMiddle", Zones::BelowMiddle},
    {"Descender", Zones::Descender},       {"MiddleOrLower", Zones::MiddleOrLower},
    {"MiddleToBase", Zones::MiddleToBase}, {"UpperThird", Zones::UpperThird},
};

// `SmallCapsOnly` and `NotInSmallCaps` have no name here, so a text cannot set them. No name may
// be shared with the zone lists, which `Apply` tries first.
constexpr std::pair<std::string_view, TranslationFlag> FlagNames[] = {
    {"AsGoodAsPrimary", TranslationFlag::AsGoodAsPrimary},
    {"Collectable", TranslationFlag::Collectable},
    {"LigatureLetter", TranslationFlag::LigatureLetter},
    {"Likely", TranslationFlag::Likely},
    {"LongS", TranslationFlag::LongS},
    {"NoAddedAccent", TranslationFlag::NoAddedAccent},
    {"NoDroppedAccent", TranslationFlag::NoDroppedAccent},
    {"Plausible", TranslationFlag::Plausible},
    {"Rare", TranslationFlag::Rare},
    {"Secondary", TranslationFlag::Secondary},
};

template <class Value, size_t Count>
const Value* FindNamed(const std::pair<std::string_view, Value> (&values)[Count], std::string_view name) {
    // Bound by reference, so that the address returned lies in the array and not in a copy that
    // ends with the loop.
    for (const auto& [valueName, value] : values)
        if (valueName == name)
            return &value;
    return nullptr;
}

/// The letter of a kanji or a Japanese mark; 0 for the few other graphemes among them.
Letter KanjiLetter(Grapheme grapheme) {
    if (grapheme >= FirstNumberedKanjiGrapheme)
        return static_cast<Letter>(Tongara::FirstNumberedKanji + grapheme - FirstNumberedKanjiGrapheme);
    std::string name = GraphemeName(grapheme);
    if (!name.starts_with("j_"))
        return 0;
    // The letter of the same reading; the few kanji whose readings are numbered apart in the two vocabularies have
    // rows of their own in the list.
    std::ranges::transform(name, name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    const Letter letter = Tongara::FindLetter(name);
    // A `j_` grapheme whose name has no letter must be listed in the text: `WithJapanese` then
    // passes it over and it never gets here.
    CVX_ASSERT(letter != 0);
    return letter;
}

/// What the last column of a row says.
struct CRowTraits {
    // An edge that the words do not name keeps its default, which fits anything.
    TranslationGeometry geometry;
    /// A row that names no zone has no geometry.
    bool hasZones = false;
    TranslationFlags flags;

    explicit CRowTraits(std::string_view words) {
        Tongara::ForEachName(words, [this](std::string_view word) { Apply(word); });
    }

    void Apply(std::string_view word) {
        constexpr std::string_view Second = "second:";
        const bool isSecond = word.starts_with(Second);
        // `second:XHeight` loses its first 7 characters, is found among the tops as `XHeight`, and
        // sets `secondTop`; without the prefix it would set `top`.
        word.remove_prefix(isSecond ? Second.size() : 0);
        if (const CGeometryZone* top = FindNamed(TopZones, word)) {
            (isSecond ? geometry.secondTop : geometry.top) = *top;
            hasZones = true;
        } else if (const CGeometryZone* bottom = FindNamed(BottomZones, word)) {
            (isSecond ? geometry.secondBottom : geometry.bottom) = *bottom;
            hasZones = true;
        } else if (const TranslationFlag* flag = FindNamed(FlagNames, word)) {
            flags.Set(*flag);
        } else {
            CVX_FAIL();
        }
    }
};

/// The rows of one text, with the geometries that they point to.
class CSourceRows {
public:
    explicit CSourceRows(std::string_view text) {
        for (std::string_view line : TableLines(text)) {
            const std::vector<std::string_view> columns = Cvx::Split(line, '\t');
            CVX_ASSERT(columns.size() == 2 || columns.size() == 3);
            Add(GraphemeByNameA(columns[0]), CLetterString(columns[1]),
                TraitsOf(columns.size() == 3 ? columns[2] : ""));
        }
    }

    /// Gives every kanji and Japanese mark that has no row yet the one letter of its reading.
    CSourceRows& WithJapanese() {
        // Graphemes with a row in the text are left out below, so the text overrides the letter of
        // the name.
        CGridSet listed;
        for (const CTranslationRow& row : rows)
            listed.Add(row.grapheme);
        rows.reserve(rows.size() + FirstUserGrapheme - FirstKanjiGrapheme);
        const CRowTraits& plain = TraitsOf("");
        for (Grapheme grapheme : ValidGraphemes() - listed) {
            if (grapheme < FirstKanjiGrapheme || grapheme >= FirstNumberedKanjiGrapheme + Tongara::NumberedKanjiCount)
                continue;
            const Letter letter = KanjiLetter(grapheme);
            if (letter != 0)
                Add(grapheme, {&letter, 1}, plain);
        }
        return *this;
    }

    std::span<const CTranslationRow> Rows() const { return rows; }

private:
    // Rows point at geometries in here. An unordered_map keeps its elements in place when it
    // grows, so the pointers hold; in a copy of this object they would still point into the
    // original. The keys are views, so the words must outlive the map.
    std::unordered_map<std::string_view, CRowTraits> traits;
    std::vector<CTranslationRow> rows;

    // The words are parsed only on their first occurrence; later rows with the same column share
    // that result and its geometry.
    const CRowTraits& TraitsOf(std::string_view words) { return traits.try_emplace(words, words).first->second; }

    void Add(Grapheme grapheme, LetterView letters, const CRowTraits& rowTraits) {
        CVX_ASSERT(letters.size() <= CTranslationRow::MaxLetters);
        rows.push_back({.grapheme = grapheme,
                        .flags = rowTraits.flags,
                        .geometry = rowTraits.hasZones ? &rowTraits.geometry : nullptr});
        std::ranges::copy(letters, rows.back().letters);
    }
};

// The secondary map holds the primary readings too, since its filter turns away only `Rare`. A
// reading flagged `Secondary` and `Likely` goes to it alone, one without flags to both, a rare one
// to neither.
struct CGlobalMaps {
    CGridMap primary;
    CGridMap secondary;

    explicit CGlobalMaps(const CTranslationTable& table) {
        primary.BuildFromTranslationTable(table, IsPrimaryReading);
        secondary.BuildFromTranslationTable(table,
                                            [](TranslationFlags flags) { return !flags.Has(TranslationFlag::Rare); });
    }
};

CGlobalMaps& GlobalMaps(int tableIndex) {
    if (tableIndex == 0) {
        static CGlobalMaps leftToRight(TranslationTables(0));
        return leftToRight;
    }
    CVX_ASSERT(tableIndex == 1);
    static CGlobalMaps hebrew(TranslationTables(1));
    return hebrew;
}

}  // namespace

const CTranslationTable& TranslationTables(int tableIndex) {
    if (tableIndex == 0) {
        // The source rows are a temporary that lives until the constructor returns; the span, and
        // the geometry pointers in its rows, must not be used after that.
        static const CTranslationTable leftToRight(CSourceRows(TranslationsText).WithJapanese().Rows(),
                                                   StandardAccentKindSubstitutions());
        return leftToRight;
    }
    CVX_ASSERT(tableIndex == 1);
    static const CTranslationTable hebrew(CSourceRows(HebrewTranslationsText).Rows(), CAccentKindSubstitutions());
    return hebrew;
}

// The map is shared and can be changed: what one caller adds or removes, later callers find.
CGridMap& PrimaryGridMaps(int tableIndex) {
    return GlobalMaps(tableIndex).primary;
}

CGridMap& SecondaryGridMaps(int tableIndex) {
    return GlobalMaps(tableIndex).secondary;
}

void FillGlobalGridMaps() {
    for (int tableIndex = 0; tableIndex < TranslationTableCount; tableIndex++)
        GlobalMaps(tableIndex);
}

}  // namespace Draveth
