/*
 * Makes the rows of a table from its source rows and answers questions about them. The constructor
 * derives the rows, has `KeepDistinctRows` sort them and drop repeats, and then builds a hash
 * table from grapheme and letter to the first row with that letter. `Find` goes through the rows
 * of one grapheme for a whole string, while `FindWithLetter` asks the hash table. That stores row
 * numbers, so the rows must not change once it is built.
 */
#include "grapheme/translation/TranslationTable.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/translation/DerivedTranslations.h"

namespace Draveth {

namespace {

using enum TranslationFlag;

/// Sorts the rows of one grapheme and drops repeats. What is left has one row for a string in each mode.
size_t KeepDistinctRows(std::span<CTranslationRow> rows) {
    // Brings equal rows together, as std::unique compares neighbours only. Geometry is not part of
    // the order.
    std::ranges::stable_sort(rows, [](const CTranslationRow& a, const CTranslationRow& b) {
        return std::tuple(a.letters[0], a.letters[1], a.letters[2], a.flags.Bits()) <
               std::tuple(b.letters[0], b.letters[1], b.letters[2], b.flags.Bits());
    });
    const auto end = std::unique(rows.begin(), rows.end(), [](const CTranslationRow& a, const CTranslationRow& b) {
        // By value: a row without a geometry has the one of a reading that may stand anywhere, and is a repeat of a
        // row that spells that geometry out.
        return a.Letters() == b.Letters() && a.flags == b.flags && a.Geometry() == b.Geometry();
    });
    const size_t count = end - rows.begin();
    // Two rows with the same letters must differ in both mode flags. Flags 0x200 and 0x400 pass; 0
    // and 0x200 fail, as both hold in small capitals, and so do equal flags with different
    // geometries.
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

// The two geometry members are handed over while `rows` is being made, so they must be declared
// ahead of it.
CTranslationTable::CTranslationTable(std::span<const CTranslationRow> sources,
                                     const CAccentKindSubstitutions& accentSubstitutions)
    : rows(DeriveTranslations(sources, accentSubstitutions, {geometries, caseGeometries}), KeepDistinctRows) {
    CVX_ASSERT(!Rows().empty());
    IndexLetters();
}

void CTranslationTable::IndexLetters() {
    CVX_ASSERT(Rows().size() < UINT16_MAX);
    size_t letterCount = 0;
    for (const CTranslationRow& row : Rows())
        letterCount += row.Letters().size();
    // More than a fifth of the slots stay free, so the search for a free one can end. 1000 letters
    // ask for 1251 slots and get 2048, a power of two, which makes the mask 2047.
    letterRows.assign(std::bit_ceil(letterCount + letterCount / 4 + 1), {});
    slotMask = letterRows.size() - 1;
    for (size_t i = 0; i < Rows().size(); i++) {
        const CTranslationRow& row = Rows()[i];
        // Counted from 1, as 0 stands for no row.
        const auto place = static_cast<uint16_t>(i + 1);
        for (const Letter letter : row.Letters()) {
            const uint32_t key = LetterKey(row.grapheme, letter);
            size_t slot = SlotOf(key);
            while (letterRows[slot].key != 0 && letterRows[slot].key != key)
                slot = NextSlot(slot);
            CLetterRows& entry = letterRows[slot];
            entry.key = key;
            // The first row in table order wins. A letter that occurs twice in a string meets its
            // own entry again and changes nothing.
            for (const bool smallCaps : {false, true})
                if (entry.inMode[smallCaps] == 0 && HoldsInMode(row.flags, smallCaps))
                    entry.inMode[smallCaps] = place;
            if (entry.inAnyMode == 0)
                entry.inAnyMode = place;
        }
    }
}

const CTranslationRow* CTranslationTable::Find(Grapheme grapheme, LetterView letters, bool smallCaps) const {
    return FindRow(Rows(grapheme), [=](const CTranslationRow& row) {
        return HoldsInMode(row.flags, smallCaps) && row.Letters() == letters;
    });
}

const CTranslationRow* CTranslationTable::FindWithLetter(Grapheme grapheme, Letter letter, bool smallCaps) const {
    const CLetterRows* entry = FindLetter(grapheme, letter);
    // The place is 0 when no row with the letter holds in this mode.
    return entry ? RowAt(entry->inMode[smallCaps]) : nullptr;
}

const CTranslationRow* CTranslationTable::FindWithLetter(Grapheme grapheme, Letter letter) const {
    const CLetterRows* entry = FindLetter(grapheme, letter);
    return entry ? RowAt(entry->inAnyMode) : nullptr;
}

const CTranslationRow* CTranslationTable::FindWithSubstitute(Grapheme grapheme, Letter letter, bool smallCaps) const {
    if (TwoStemGraphemes.Has(grapheme))
        return FindWithLetter(GraphemeDoubleStick, letter, smallCaps);
    if (ThreeStemGraphemes.Has(grapheme))
        return FindWithLetter(GraphemeTripleStick, letter, smallCaps);
    return nullptr;
}

void CTranslationTable::CollectGraphemes(CGridSet& graphemes, const CLetterSet& letters, bool strict,
                                         bool withLongS) const {
    for (const CTranslationRow& row : Rows()) {
        // A reading flagged `Secondary` and `Collectable` counts unless `strict` is set; without
        // `Collectable` it never does.
        const bool counts = IsPrimaryReading(row.flags) || (!strict && row.flags.Has(Collectable));
        if (counts && (withLongS || !row.flags.Has(LongS)) && letters.HasAll(row.Letters()))
            graphemes.Add(row.grapheme);
    }
    const CGridSet& valid = ValidGraphemes();
    // User graphemes are added whatever their letters. Starting one below the first user code lets
    // that code itself be found.
    for (Grapheme user = valid.Next(FirstUserGrapheme - 1); user >= 0 && user < GraphemeCount; user = valid.Next(user))
        graphemes.Add(user);
}

}  // namespace Draveth
