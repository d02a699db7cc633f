#pragma once

#include <functional>
#include <vector>

#include "platform/corvix/UnicodeSet.h"

namespace Draveth {

/// The keys that move through the symbol grid, Shift on its own, and any other key.
enum class GridKey { Space, PageUp, PageDown, Home, End, Left, Right, Up, Down, Insert, Delete, Shift, Other };

/// What a change of the selection does to the current character.
enum class SelectionMode { Select, Deselect, Toggle, None };

/// What the grid tells its owner, as each step happens.
enum class GridNotice { SelectionChanged, CurrentChanged };

/// The state of the grid of characters from which the user picks symbols: the rows that hold an allowed character,
/// the current character and the selection. The window draws it and turns events into these calls.
class CSymbolGrid {
public:
    void SetAvailable(const Cvx::CUnicodeSet& chars);
    /// Every character must be allowed.
    void SetSelection(const Cvx::CUnicodeSet& chars);
    void SetSingleSelection(bool single);
    bool IsSingleSelection() const { return isSingle; }

    /// Columns: the largest power of two that fits `width` in cells of `cellWidth`; rows as many as fit.
    void Layout(int width, int height, int cellWidth, int cellHeight);

    const Cvx::CUnicodeSet& Available() const { return available; }
    const Cvx::CUnicodeSet& Selected() const { return selected; }
    int Current() const { return current; }
    int Columns() const { return columns; }
    int VisibleRows() const { return visibleRows; }
    int TopRow() const { return topRow; }
    int RowCount() const { return static_cast<int>(rowStarts.size()); }
    int RowStart(int row) const { return rowStarts[row]; }
    /// The row that holds the code, or -1.
    int RowOf(int code) const;
    bool IsAllowed(int code) const { return code >= 0 && available.contains(static_cast<char16_t>(code)); }

    /// Tells of any other code asked for, also one that leaves no character current.
    void SetCurrent(int code, bool scrollToTop = false);
    void SetTopRow(int row);
    /// Only an allowed current character can change; each call on one tells of the selection, changed or not.
    void ChangeSelection(SelectionMode mode);

    /// Pressing Shift chooses whether the keys then select or deselect what they pass: the opposite of the current
    /// character's state. Answers whether the key was used.
    bool OnKey(GridKey key, bool shift, bool control);
    /// A press on a cell: it becomes current and its selection flips; a drag goes on in the same sense.
    void OnPress(int code);
    void OnDrag(int code);
    void OnRelease() { dragMode = SelectionMode::None; }
    /// A typed character that is allowed becomes current and selected.
    bool OnCharacter(char16_t character);

    std::function<void(GridNotice)> onNotice;

private:
    Cvx::CUnicodeSet available;
    Cvx::CUnicodeSet selected;
    std::vector<int> rowStarts;
    int columns = 1;
    int visibleRows = 1;
    int topRow = 0;
    int current = -1;
    bool isSingle = false;
    SelectionMode dragMode = SelectionMode::None;

    void MoveCurrentTo(int row, int column);
    void StepRight(int row, int column);
    void Select(char16_t code);
};

}  // namespace Draveth
