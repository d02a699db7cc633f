/*
 * Keeps the rows of the pattern editor and writes the user's edits through to the pattern set.
 * Fill makes a row from each pattern, pairing a pointer into the set with the text shown for it,
 * and then sorts. The column table supplies the getter, setter and comparison of a style, so the
 * sort works from a column index alone. The setters and Rename edit a copy of the pattern's item
 * and hand it to ChangePattern, while Delete removes from both the set and the rows.
 */
#include "training/PatternsList.h"

#include <QChar>

#include <algorithm>

#include "grapheme/translation/GraphemeLettersChooser.h"
#include "training/PatternNames.h"

namespace Draveth {
namespace {

// Both weight bits are cleared before one is set, so that no item leaves SetBold with the two
// together.
constexpr uint16_t WeightBits = RVS_Bold | RVS_NotBold;

// Compares UTF-16 units by value, so capitals sort apart from small letters: "Z" (0x5A) comes
// before "a" (0x61).
int CompareNames(const CPatternsListItem& a, const CPatternsListItem& b) {
    return a.text.compare(b.text);
}

/// The checked patterns come first in ascending order.
template <bool (*Get)(const CPatternsListItem&)>
int CompareChecks(const CPatternsListItem& a, const CPatternsListItem& b) {
    // For a checked a and an unchecked b this gives 0 - 1 = -1, which puts a first.
    return int(Get(b)) - int(Get(a));
}

void Store(const CPatternsListItem& row, CCache& patterns, const CTrainingItem& item) {
    patterns.ChangePattern(*row.pattern, item);
}

bool IsBold(const CPatternsListItem& row) {
    return (row.pattern->Item().styleFlags & RVS_Bold) != 0;
}
void SetBold(const CPatternsListItem& row, CCache& patterns, bool value) {
    CTrainingItem item = ItemWithShownLetters(row);
    item.styleFlags = (item.styleFlags & ~uint32_t{WeightBits}) | (value ? RVS_Bold : RVS_NotBold);
    Store(row, patterns, item);
}

bool IsItalic(const CPatternsListItem& row) {
    return (row.pattern->Item().styleFlags & RVS_Italic) != 0;
}
void SetItalic(const CPatternsListItem& row, CCache& patterns, bool value) {
    CTrainingItem item = ItemWithShownLetters(row);
    item.styleFlags = value ? item.styleFlags | RVS_Italic : item.styleFlags & ~uint32_t{RVS_Italic};
    Store(row, patterns, item);
}

template <PositionMark Mark>
bool IsAt(const CPatternsListItem& row) {
    return row.pattern->Item().scriptPosition == Mark;
}
template <PositionMark Mark>
void SetAt(const CPatternsListItem& row, CCache& patterns, bool value) {
    // An item without letters gets its name partly from its position, so the shown letters are
    // stored first; otherwise the new mark could change the name that PatternText finds.
    CTrainingItem item = ItemWithShownLetters(row);
    // Unchecking writes None whatever mark was there, so it is valid only for the mark that the
    // item has.
    CVX_ASSERT(value || item.scriptPosition == Mark);
    item.scriptPosition = value ? Mark : PositionMark::None;
    Store(row, patterns, item);
}

}  // namespace

// The name column must stay at index 0, since IsLess tests for it, and it has no getter or setter
// to call. A linked value has one bit per column index: the position columns name each other
// because both read the one scriptPosition field, so checking one unchecks the other.
const CPatternColumn PatternColumns[PatternColumnCount] = {
    {"MSG_DV_USER_PATTERNS_PATTERN_NAME", nullptr, nullptr, CompareNames, 0},
    {"MSG_DV_USER_PATTERNS_PATTERN_BOLD", IsBold, SetBold, CompareChecks<IsBold>, 0},
    {"MSG_DV_USER_PATTERNS_PATTERN_ITALIC", IsItalic, SetItalic, CompareChecks<IsItalic>, 0},
    {"MSG_DV_USER_PATTERNS_PATTERN_SUBSCRIPT", IsAt<PositionMark::Subscript>, SetAt<PositionMark::Subscript>,
     CompareChecks<IsAt<PositionMark::Subscript>>, 1u << 4},
    {"MSG_DV_USER_PATTERNS_PATTERN_SUPERSCRIPT", IsAt<PositionMark::Superscript>, SetAt<PositionMark::Superscript>,
     CompareChecks<IsAt<PositionMark::Superscript>>, 1u << 3},
};

/// The chooser counts positions as 0 on the line, 1 lowered and 2 raised, not by the marks the item stores.
int ChooserPosition(PositionMark mark) {
    return mark == PositionMark::Subscript ? 1 : mark == PositionMark::Superscript ? 2 : 0;
}

std::u16string PatternText(const CCachePattern& pattern) {
    const CTrainingItem& item = pattern.Item();
    if (!item.letters.empty())
        return item.letters.GetUnicodeText();
    CGraphemeLettersChooser chooser(0, item.translationTable);
    chooser.SetWantedCase(static_cast<LetterCase>(pattern.CaseClass()));
    const CLetterString letters = chooser.Choose(item.grapheme, ChooserPosition(item.scriptPosition));
    CVX_ASSERT(!letters.empty());
    return letters.GetUnicodeText();
}

CTrainingItem ItemWithShownLetters(const CPatternsListItem& row) {
    CTrainingItem item = row.pattern->Item();
    item.letters = CLetterString::FromUnicodeText(row.text);
    return item;
}

// The rows hold the addresses of the set's own patterns, so they are valid only while those
// patterns stay where they are.
void CPatternsList::Fill() {
    items.clear();
    for (const CCachePattern& pattern : patterns.Patterns())
        items.push_back({&pattern, PatternText(pattern)});
    Sort();
}

void CPatternsList::ClickColumn(int column) {
    CVX_ASSERT(column >= 0 && column < PatternColumnCount);
    if (column == sortColumn)
        isAscending = !isAscending;
    else
        sortColumn = column, isAscending = true;
    Sort();
}

bool CPatternsList::IsLess(const CPatternsListItem& a, const CPatternsListItem& b) const {
    // Equal cells fall through to the next test. Reversing with r > 0, not by negating the answer,
    // keeps two equal rows from each being less than the other, which the sort does not allow.
    if (const int r = PatternColumns[sortColumn].compare(a, b); r != 0)
        return isAscending ? r < 0 : r > 0;
    // Within equal cells the names stay in ascending order, whichever way the column runs.
    if (const int r = CompareNames(a, b); sortColumn != 0 && r != 0)
        return r < 0;
    // The sort is not stable, so the serial settles the order of rows with the same name,
    // ascending in both directions.
    return a.pattern->Serial() < b.pattern->Serial();
}

void CPatternsList::Sort() {
    std::ranges::sort(items, [&](const auto& a, const auto& b) { return IsLess(a, b); });
}

int CPatternsList::IndexOf(const CCachePattern* pattern) const {
    const auto found = std::ranges::find(items, pattern, &CPatternsListItem::pattern);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int CPatternsList::FindItem(std::u16string_view text, int first, bool wrap) const {
    const auto matches = [&](const CPatternsListItem& item) {
        // Only the shorter length is compared: "abc" finds a row named "ab", and an empty text
        // matches any row.
        const size_t common = std::min(text.size(), item.text.size());
        for (size_t k = 0; k < common; ++k)
            if (QChar(text[k]).toCaseFolded() != QChar(item.text[k]).toCaseFolded())
                return false;
        return true;
    };
    // The views start from one of their own rows, so a start past the end is our fault, not the user's.
    CVX_ASSERT(first <= Count());
    first = std::max(first, 0);
    for (int i = first; i < Count(); ++i)
        if (matches(items[i]))
            return i;
    // The rows before the start come last and none is tested twice: from 3 in a list of 5 the
    // order is 3, 4, 0, 1, 2.
    for (int i = 0; wrap && i < first; ++i)
        if (matches(items[i]))
            return i;
    return -1;
}

void CPatternsList::Delete(const std::vector<int>& indexes) {
    for (const int index : indexes) {
        patterns.DeletePattern(*items[index].pattern);
        // The row is marked, not erased, so that the remaining indexes still fit. An index may be
        // given only once, as a second visit would dereference this null.
        items[index].pattern = nullptr;
    }
    std::erase_if(items, [](const CPatternsListItem& item) { return item.pattern == nullptr; });
}

bool CPatternsList::Rename(int index, const std::u16string& text) {
    CPatternsListItem& row = items[index];
    // An equal name counts as success, an empty one as refused unless the row's name is empty too.
    if (text.empty() || text == row.text)
        return text == row.text;
    CTrainingItem item = row.pattern->Item();
    if (!TextToTrainingItem(text, item))
        return false;
    CVX_ASSERT(item.grapheme != 0);
    patterns.ChangePattern(*row.pattern, item);
    // The row keeps its place, so the caller's index still means the same pattern.
    row.text = text;
    return true;
}

}  // namespace Draveth
