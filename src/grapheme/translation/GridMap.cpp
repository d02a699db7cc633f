/*
 * Packs letter strings into one array of cells, where a grapheme's entry holds the offset, count
 * and common length of its block. Look-ups read a block in place through `Strings`, while `Add`
 * appends, first moving the block to the end when it does not end the array. Moves and removals
 * leave dead cells behind, counted in `deadCells`, until `DropDeadCells` packs the blocks anew.
 * Offsets are 16 bits wide, so the array may not outgrow UINT16_MAX cells, and a change may turn
 * earlier views stale.
 */
#include "grapheme/translation/GridMap.h"

#include "grapheme/translation/TranslationTable.h"

namespace Draveth {

namespace {

/// One more than the highest grapheme defined now, user graphemes among them.
size_t DefinedEntryCount() {
    const CGridSet& valid = ValidGraphemes();
    // Code 0 is not looked at, so with nothing valid above it the map starts without entries and
    // `Add` makes them.
    for (int code = GraphemeCount - 1; code > 0; code--)
        if (valid.Has(static_cast<Grapheme>(code)))
            return code + 1;
    return 0;
}

}  // namespace

CGridMap::CGridMap() : entries(DefinedEntryCount()) {}

CGridMap::CGridMap(const CGridMap& source, const CLetterSet& letters, bool keepSmallCaps) {
    const auto isKept = [&](const CString& string) {
        return letters.HasAll(string.letters) && (keepSmallCaps || !string.flags.Has(TranslationFlag::SmallCapsOnly));
    };
    // Room for every grapheme of the source at once, as growing one grapheme at a time costs more than the strings.
    entries.resize(source.entries.size());
    size_t keptCells = 0;
    for (Grapheme grapheme = 0; grapheme < source.EntryCount(); grapheme++)
        for (const CString string : source.Strings(grapheme))
            keptCells += isKept(string) ? CellsPerString(static_cast<int>(string.letters.size())) : 0;
    cells.reserve(keptCells);
    for (Grapheme grapheme = 0; grapheme < source.EntryCount(); grapheme++)
        for (const CString string : source.Strings(grapheme))
            if (isKept(string))
                Add(grapheme, string.letters, string.flags);
    // Holds because graphemes are added in rising order: a block is still the last one when its
    // next string comes, so no block is moved with cells in it and none die.
    CVX_ASSERT(cells.size() == keptCells);
}

void CGridMap::BuildFromTranslationTable(const CTranslationTable& table, Filter filter) {
    *this = CGridMap();
    cells.reserve(table.Rows().size() * CellsPerString(1));
    for (const CTranslationRow& row : table.Rows())
        if (filter(row.flags))
            Add(row.grapheme, row.Letters(), row.flags);
}

bool CGridMap::HasTranslation(Grapheme grapheme, LetterView letters, bool smallCaps) const {
    // The same letters may stand twice, once for each mode, so a match with the wrong flags does
    // not end the search.
    for (const CString string : Strings(grapheme))
        if (HoldsInMode(string.flags, smallCaps) && string.letters == letters)
            return true;
    return false;
}

bool CGridMap::HasLetter(Grapheme grapheme, Letter letter, bool smallCaps) const {
    for (const CString string : Strings(grapheme))
        if (HoldsInMode(string.flags, smallCaps) && string.letters.find(letter) != LetterView::npos)
            return true;
    return false;
}

CGridSet CGridMap::FindGraphemes(LetterView letters, bool smallCaps) const {
    CGridSet graphemes;
    for (Grapheme grapheme = 0; grapheme < EntryCount(); grapheme++)
        if (HasTranslation(grapheme, letters, smallCaps))
            graphemes.Add(grapheme);
    return graphemes;
}

CGridSet CGridMap::CollectGraphemes(const CLetterSet& anyLetters, const CLetterSet& allLetters) const {
    CGridSet graphemes;
    for (Grapheme grapheme = 0; grapheme < EntryCount(); grapheme++)
        for (const CString string : Strings(grapheme))
            if (anyLetters.HasOne(string.letters) && allLetters.HasAll(string.letters))
                graphemes.Add(grapheme);
    return graphemes;
}

void CGridMap::Add(Grapheme grapheme, LetterView letters, TranslationFlags flags) {
    CVX_ASSERT(IsValidGrapheme(grapheme) && !letters.empty() && letters.size() <= UINT8_MAX);
    if (grapheme >= EntryCount())
        entries.resize(grapheme + 1);
    // Taken only now, as the resize above may move the entries.
    CEntry& entry = entries[grapheme];
    // An emptied entry may take a new length; one that holds strings of two letters cannot take
    // one of three.
    CVX_ASSERT(entry.count < UINT8_MAX && (entry.count == 0 || entry.length == letters.size()));
    entry.length = static_cast<uint8_t>(letters.size());

    // Cells that removed strings left behind are given up before a full array fails, as user graphemes come and go:
    // with every user code given the longest ligature, 400 of them collected and the codes filled again, the array
    // is full of dead cells within a few rounds, and the next string failed the cell limit without this.
    if (std::ssize(cells) + entry.CellCount() + CellsPerString(entry.length) > UINT16_MAX)
        DropDeadCells();
    // Asked after the packing, which changes offsets. An empty entry that does not already point
    // at the end is merely pointed there by `MoveToEnd`.
    const bool isLast = entry.offset + entry.CellCount() == std::ssize(cells);
    CVX_ASSERT(std::ssize(cells) + (isLast ? 0 : entry.CellCount()) + CellsPerString(entry.length) <= UINT16_MAX);
    if (!isLast)
        MoveToEnd(entry);
    cells.push_back(static_cast<Letter>(flags.Bits()));
    for (Letter letter : letters)
        cells.push_back(letter);
    cells.push_back(0);
    entry.count++;
}

void CGridMap::MoveToEnd(CEntry& entry) {
    const int oldOffset = entry.offset;
    entry.offset = static_cast<uint16_t>(cells.size());
    // Read by index, since push_back may reallocate the array. A block of 6 cells at offset 10 in
    // an array of 30 is copied to cells 30 to 35, and the 6 old cells are dead.
    for (int i = 0; i < entry.CellCount(); i++)
        cells.push_back(cells[oldOffset + i]);
    deadCells += entry.CellCount();
}

void CGridMap::RemoveGrapheme(Grapheme grapheme) {
    CVX_ASSERT(IsValidGrapheme(grapheme));
    if (grapheme < EntryCount()) {
        deadCells += entries[grapheme].CellCount();
        entries[grapheme] = {};
    }
}

void CGridMap::Remove(Grapheme grapheme, LetterView letters) {
    CVX_ASSERT(IsValidGrapheme(grapheme));
    const CStrings strings = Strings(grapheme);
    for (int i = 0; i < strings.Count(); i++) {
        if (strings[i].letters == letters) {
            // The view's count is stale after this, so the loop must not go on.
            RemoveAt(grapheme, i);
            return;
        }
    }
}

void CGridMap::RemoveAt(Grapheme grapheme, int index) {
    CVX_ASSERT(IsValidGrapheme(grapheme) && index >= 0 && index < Strings(grapheme).Count());
    CEntry& entry = entries[grapheme];
    const int size = CellsPerString(entry.length);
    const auto first = cells.begin() + entry.offset;
    // With three one-letter strings and index 1, cells 6 to 8 of the block slide down to 3 to 5,
    // and the block's last 3 cells die.
    std::copy(first + (index + 1) * size, first + entry.CellCount(), first + index * size);
    entry.count--;
    deadCells += size;
}

void CGridMap::DropFlagged() {
    // Strings are tested from the last one back, as a removal shifts only later strings, which
    // have been tested already.
    for (Grapheme grapheme = 0; grapheme < EntryCount(); grapheme++)
        for (int i = Strings(grapheme).Count() - 1; i >= 0; i--)
            if (Strings(grapheme)[i].flags.Has(TranslationFlag::LongS))
                RemoveAt(grapheme, i);
}

void CGridMap::Compact() {
    if (4 * deadCells >= std::ssize(cells))
        DropDeadCells();
}

void CGridMap::DropDeadCells() {
    std::vector<Letter> liveCells;
    liveCells.reserve(cells.size() - deadCells);
    for (CEntry& entry : entries) {
        // Found by the old offset, which is overwritten just below.
        const auto first = cells.begin() + entry.offset;
        CVX_ASSERT(liveCells.size() < 65535);
        entry.offset = static_cast<uint16_t>(liveCells.size());
        liveCells.insert(liveCells.end(), first, first + entry.CellCount());
    }
    cells = std::move(liveCells);
    deadCells = 0;
}

}  // namespace Draveth
