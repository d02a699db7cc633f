#pragma once

#include <string>
#include <vector>

#include "classify/user/Cache.h"

namespace Draveth {

/// One row of the pattern editor: a pattern and its name as shown.
struct CPatternsListItem {
    const CCachePattern* pattern = nullptr;
    std::u16string text;
};

/// A column of the pattern editor: the name, or a style that a check box switches.
struct CPatternColumn {
    const char* title;
    bool (*get)(const CPatternsListItem& item);
    void (*set)(const CPatternsListItem& item, CCache& patterns, bool value);
    int (*compare)(const CPatternsListItem& first, const CPatternsListItem& second);
    /// The other columns whose cells change with this one.
    unsigned linked;
};

inline constexpr int PatternColumnCount = 5;
extern const CPatternColumn PatternColumns[PatternColumnCount];

/// The name under which a pattern is listed: its letters, or those that its grapheme is written with.
std::u16string PatternText(const CCachePattern& pattern);
/// The pattern's item as it would be with the letters of the shown name.
CTrainingItem ItemWithShownLetters(const CPatternsListItem& item);

/// The patterns of a set, in the order that the user chose.
class CPatternsList {
public:
    explicit CPatternsList(CCache& patterns) : patterns(patterns) {}

    CCache& Patterns() const { return patterns; }
    const std::vector<CPatternsListItem>& Items() const { return items; }
    int Count() const { return static_cast<int>(items.size()); }
    int SortColumn() const { return sortColumn; }
    bool IsAscending() const { return isAscending; }

    /// Rebuilds the items from the set, in the current order.
    void Fill();
    /// Sorts by the column; clicking the sort column again turns the order round.
    void ClickColumn(int column);
    void Sort();
    int IndexOf(const CCachePattern* pattern) const;
    /// The first item from `first` (then from the start, when `wrap`) whose name agrees with `text` as far as both
    /// go, ignoring case; -1 when none.
    int FindItem(std::u16string_view text, int first, bool wrap) const;

    /// Deletes the patterns of these items from the set and the list.
    void Delete(const std::vector<int>& indexes);
    /// Renames a pattern; false when the name is refused. An empty or equal name changes nothing. The order is not
    /// restored: `Fill` does that.
    bool Rename(int index, const std::u16string& text);

private:
    CCache& patterns;
    std::vector<CPatternsListItem> items;
    int sortColumn = 0;
    bool isAscending = true;

    bool IsLess(const CPatternsListItem& a, const CPatternsListItem& b) const;
};

}  // namespace Draveth
