#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "grapheme/GridSet.h"
#include "grapheme/RowsByGrapheme.h"
#include "grapheme/translation/TranslationFlags.h"
#include "grapheme/translation/TranslationGeometry.h"
#include "platform/tongara/LetterSet.h"
#include "platform/tongara/LetterString.h"

namespace Draveth {

class CAccentKindSubstitutions;

/// One reading of a grapheme.
struct CTranslationRow {
    static constexpr int MaxLetters = 3;

    Grapheme grapheme = 0;
    /// Filled up with zeros.
    Letter letters[MaxLetters + 1] = {};
    TranslationFlags flags;
    /// Null for a reading that may stand anywhere on the line. Within a table, equal geometries of the readings given
    /// or derived for accents are one object, and so are those of the readings derived for small capitals.
    const TranslationGeometry* geometry = nullptr;

    LetterView Letters() const { return letters; }
    const TranslationGeometry& Geometry() const { return geometry != nullptr ? *geometry : AnyGeometry; }
    bool HasLetter(Letter letter) const { return Letters().find(letter) != LetterView::npos; }
    bool IsSingleLetter(Letter letter) const { return letters[0] == letter && letters[1] == 0; }
};

/// Says which letters each standard grapheme can stand for. Searches answer null when no row fits.
class CTranslationTable {
public:
    /// Copies the source rows with their geometries, and derives the readings of accented forms and of small capitals.
    CTranslationTable(std::span<const CTranslationRow> sources, const CAccentKindSubstitutions& accentSubstitutions);
    CTranslationTable(const CTranslationTable&) = delete;
    CTranslationTable& operator=(const CTranslationTable&) = delete;

    /// Sorted by grapheme, letters and flags.
    std::span<const CTranslationRow> Rows() const { return rows.All(); }
    std::span<const CTranslationRow> Rows(Grapheme grapheme) const { return rows.Of(grapheme); }

    /// The row with exactly these letters.
    const CTranslationRow* Find(Grapheme grapheme, LetterView letters, bool smallCaps) const;
    /// The first row that has the letter among its letters, in the given mode or in any.
    const CTranslationRow* FindWithLetter(Grapheme grapheme, Letter letter, bool smallCaps) const;
    const CTranslationRow* FindWithLetter(Grapheme grapheme, Letter letter) const;
    /// As `FindWithLetter`; but a shape of two or three stems that never gives the letter is taken for bare sticks.
    const CTranslationRow* FindWithLetterOrSubstitute(Grapheme grapheme, Letter letter, bool smallCaps) const {
        // A grapheme that gives the letter in the other mode only is not taken for sticks.
        if (const CLetterRows* entry = FindLetter(grapheme, letter))
            return RowAt(entry->inMode[smallCaps]);
        return FindWithSubstitute(grapheme, letter, smallCaps);
    }

    /// Adds the user graphemes, and those with a primary reading made of `letters`. Unless `strict`, collectable
    /// readings count too.
    void CollectGraphemes(CGridSet& graphemes, const CLetterSet& letters, bool strict, bool withLongS) const;

private:
    /// Where a letter first turns up among the rows of a grapheme, each as one more than its index in `Rows()`, or 0.
    struct CLetterRows {
        uint32_t key = 0;
        uint16_t inMode[2] = {};
        uint16_t inAnyMode = 0;
    };

    std::deque<TranslationGeometry> geometries;
    /// The geometries of the small capitals' readings, pooled apart from the others.
    std::deque<TranslationGeometry> caseGeometries;
    CRowsByGrapheme<CTranslationRow, &CTranslationRow::grapheme> rows;
    /// The letter searches look here, since the usual graphemes have dozens of rows. An open-addressed hash table,
    /// at most four fifths full; the empty key 0 belongs to no grapheme.
    std::vector<CLetterRows> letterRows;
    size_t slotMask = 0;

    static uint32_t LetterKey(Grapheme grapheme, Letter letter) {
        return static_cast<uint32_t>(static_cast<uint16_t>(grapheme)) << 16 | static_cast<uint16_t>(letter);
    }
    size_t SlotOf(uint32_t key) const { return (key * 0x9E3779B1u) >> 16 & slotMask; }
    size_t NextSlot(size_t slot) const { return (slot + 1) & slotMask; }
    void IndexLetters();
    const CTranslationRow* FindWithSubstitute(Grapheme grapheme, Letter letter, bool smallCaps) const;
    const CLetterRows* FindLetter(Grapheme grapheme, Letter letter) const {
        // Key 0 marks an empty slot, so grapheme 0 with letter 0 is answered here; any other code that no row has
        // probes until it meets an empty slot.
        const uint32_t key = LetterKey(grapheme, letter);
        if (key == 0)
            return nullptr;
        for (size_t slot = SlotOf(key);; slot = NextSlot(slot)) {
            if (letterRows[slot].key == key)
                return &letterRows[slot];
            if (letterRows[slot].key == 0)
                return nullptr;
        }
    }
    const CTranslationRow* RowAt(int place) const { return place > 0 ? &rows.All()[place - 1] : nullptr; }
};

/// Standard table 0 or 1, built on first use.
const CTranslationTable& TranslationTables(int tableIndex);

/// The standard table that the language is read with.
constexpr int TranslationTableIndex(LanguageId language) {
    return Tongara::GetLanguageProperties(language).Has(Tongara::LanguageProperty::RightToLeft) ? 1 : 0;
}

/// Whether the language is that of historical print, with its long s.
constexpr bool IsOldLanguage(LanguageId language) {
    return language == "OldEnglish"_language || language == "OldFrench"_language || language == "OldGerman"_language ||
           language == "OldItalian"_language || language == "OldSpanish"_language;
}

}  // namespace Draveth
