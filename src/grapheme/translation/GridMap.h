#pragma once

#include <cstdint>
#include <vector>

#include "grapheme/GridSet.h"
#include "grapheme/translation/TranslationFlags.h"
#include "platform/tongara/LetterSet.h"
#include "platform/tongara/LetterString.h"

namespace Draveth {

class CTranslationTable;

/// The letter strings of each grapheme, packed for quick look-up. All strings of one grapheme have the same length.
class CGridMap {
public:
    /// One string of a grapheme. It points into the map and lasts until the map changes.
    struct CString {
        /// A zero follows the letters.
        LetterView letters;
        TranslationFlags flags;
    };

    /// The strings of one grapheme, for a range-for or by index.
    class CStrings {
    public:
        CStrings(const Letter* cells, int count, int length) : cells(cells), count(count), length(length) {}

        int Count() const { return count; }
        /// Letters in each string.
        int Length() const { return length; }
        CString operator[](int index) const {
            const Letter* const string = cells + index * CellsPerString(length);
            return {{string + 1, static_cast<size_t>(length)},
                    TranslationFlags::FromBits(static_cast<uint16_t>(*string))};
        }

        // What is left of the range is its own iterator.
        CStrings begin() const { return *this; }
        CStrings end() const { return {nullptr, 0, length}; }
        CString operator*() const { return (*this)[0]; }
        void operator++() { *this = {cells + CellsPerString(length), count - 1, length}; }
        bool operator==(const CStrings& other) const { return count == other.count; }

    private:
        const Letter* cells;
        int count;
        int length;
    };

    using Filter = bool (*)(TranslationFlags);

    /// An entry, with no strings, for every grapheme defined now.
    CGridMap();
    /// The strings of `source` that are made of `letters`.
    CGridMap(const CGridMap& source, const CLetterSet& letters, bool keepSmallCaps);
    /// Replaces the content by the rows that pass the filter.
    void BuildFromTranslationTable(const CTranslationTable& table, Filter filter);

    /// Empty for a grapheme without strings, whatever its code.
    CStrings Strings(Grapheme grapheme) const {
        const CEntry entry = static_cast<size_t>(grapheme) < entries.size() ? entries[grapheme] : CEntry();
        return {cells.data() + entry.offset, entry.count, entry.length};
    }
    bool HasGrapheme(Grapheme grapheme) const { return Strings(grapheme).Count() > 0; }
    /// Whether the grapheme has exactly this string.
    bool HasTranslation(Grapheme grapheme, LetterView letters, bool smallCaps) const;
    /// Whether the letter occurs in one of the grapheme's strings.
    bool HasLetter(Grapheme grapheme, Letter letter, bool smallCaps) const;

    /// The graphemes that have exactly this string.
    CGridSet FindGraphemes(LetterView letters, bool smallCaps) const;
    /// The graphemes with a string that is made of `allLetters` and holds one of `anyLetters`.
    CGridSet CollectGraphemes(const CLetterSet& anyLetters, const CLetterSet& allLetters) const;

    /// Whether a grapheme without strings can be given these letters, once the room of removed strings is given up.
    bool HasRoomForNew(LetterView letters) const {
        return letters.size() <= UINT8_MAX &&
               std::ssize(cells) - deadCells + CellsPerString(static_cast<int>(letters.size())) <= UINT16_MAX;
    }
    /// `letters` must not point into this map.
    void Add(Grapheme grapheme, LetterView letters, TranslationFlags flags = {});
    void RemoveGrapheme(Grapheme grapheme);
    void Remove(Grapheme grapheme, LetterView letters);
    void RemoveAt(Grapheme grapheme, int index);
    /// Removes the readings with a long s.
    void DropFlagged();
    /// Gives up the room of removed strings, once that is a quarter of the whole.
    void Compact();

private:
    struct CEntry {
        uint8_t count = 0;
        uint8_t length = 0;
        uint16_t offset = 0;

        int CellCount() const { return count * CellsPerString(length); }
    };

    std::vector<CEntry> entries;
    std::vector<Letter> cells;
    int deadCells = 0;

    /// The flags, the letters and a zero.
    static constexpr int CellsPerString(int length) { return length + 2; }
    Grapheme EntryCount() const { return static_cast<Grapheme>(entries.size()); }
    void MoveToEnd(CEntry& entry);
    void DropDeadCells();
};

/// The primary readings of a standard table, and those of the user graphemes; built on first use.
CGridMap& PrimaryGridMaps(int tableIndex);
/// The same with the secondary readings.
CGridMap& SecondaryGridMaps(int tableIndex);
/// Builds both tables and all four maps now instead of on first use.
void FillGlobalGridMaps();

}  // namespace Draveth
