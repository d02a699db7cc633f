#include "grapheme/translation/TranslationTable.h"

#include <algorithm>
#include <tuple>

#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/translation/DerivedTranslations.h"

namespace Draveth {

namespace {

using enum TranslationFlag;

/// Sorts the rows of one grapheme and drops repeats. What is left has one row for a string in each mode.
size_t KeepDistinctRows(std::span<CTranslationRow> rows) {
    std::ranges::sort(rows, [](const CTranslationRow& a, const CTranslationRow& b) {
        return std::tuple(a.letters[0], a.letters[1], a.letters[2], a.flags.Bits()) <
               std::tuple(b.letters[0], b.letters[1], b.letters[2], b.flags.Bits());
    });
    const auto end = std::unique(rows.begin(), rows.end(), [](const CTranslationRow& a, const CTranslationRow& b) {
        return a.Letters() == b.Letters() && a.flags == b.flags && a.geometry == b.geometry;
    });
    const size_t count = end - rows.begin();
    for (size_t i = 1; i < count; i++)
        if (rows[i - 1].Letters() == rows[i].Letters())
            CVX_ASSERT((rows[i - 1].flags ^ rows[i].flags).HasAll({SmallCapsOnly, NotInSmallCaps}));
    return count;
}

template <class Predicate>
const CTranslationRow* FindRow(std::span<const CTranslationRow> rows, Predicate fits) {
    const auto row = std::ranges::find_if(rows, fits);
    return row != rows.end() ? &*row : nullptr;
}

}  // namespace

CTranslationTable::CTranslationTable(std::span<const CTranslationRow> sources,
                                     const CAccentKindSubstitutions& accentSubstitutions)
    : rows(DeriveTranslations(sources, accentSubstitutions, geometries), KeepDistinctRows) {
    CVX_ASSERT(!Rows().empty());
}

const CTranslationRow* CTranslationTable::Find(Grapheme grapheme, LetterView letters, bool smallCaps) const {
    return FindRow(Rows(grapheme), [=](const CTranslationRow& row) {
        return HoldsInMode(row.flags, smallCaps) && row.Letters() == letters;
    });
}

const CTranslationRow* CTranslationTable::FindWithLetter(Grapheme grapheme, Letter letter, bool smallCaps) const {
    return FindRow(Rows(grapheme), [=](const CTranslationRow& row) {
        return HoldsInMode(row.flags, smallCaps) && row.HasLetter(letter);
    });
}

const CTranslationRow* CTranslationTable::FindWithLetter(Grapheme grapheme, Letter letter) const {
    return FindRow(Rows(grapheme), [=](const CTranslationRow& row) { return row.HasLetter(letter); });
}

const CTranslationRow* CTranslationTable::FindWithLetterOrSubstitute(Grapheme grapheme, Letter letter,
                                                                     bool smallCaps) const {
    const CTranslationRow* row = FindWithLetter(grapheme, letter, smallCaps);
    if (row != nullptr || FindWithLetter(grapheme, letter) != nullptr)
        return row;
    if (TwoStemGraphemes.Has(grapheme))
        return FindWithLetter(GraphemeDoubleStick, letter, smallCaps);
    if (ThreeStemGraphemes.Has(grapheme))
        return FindWithLetter(GraphemeTripleStick, letter, smallCaps);
    return nullptr;
}

void CTranslationTable::CollectGraphemes(CGridSet& graphemes, const CLetterSet& letters, bool strict,
                                         bool withLongS) const {
    for (const CTranslationRow& row : Rows()) {
        const bool counts = IsPrimaryReading(row.flags) || (!strict && row.flags.Has(Collectable));
        if (counts && (withLongS || !row.flags.Has(LongS)) && letters.HasAll(row.Letters()))
            graphemes.Add(row.grapheme);
    }
    const CGridSet& valid = ValidGraphemes();
    for (Grapheme user = valid.Next(FirstUserGrapheme - 1); user >= 0; user = valid.Next(user))
        graphemes.Add(user);
}

}  // namespace Draveth
