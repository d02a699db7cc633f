/*
 * Holds the state of a character grid and changes it in answer to keys, presses, drags and typed
 * characters. Codes run from 0 to 0xFFFF in rows that begin at multiples of the column count, and
 * Layout lists only the rows with an available character, so it must run again after SetAvailable.
 * Moves go through SetCurrent, which scrolls by SetTopRow, and SetTopRow in turn moves the current
 * character when scrolling would leave it out of view. Notices go out in the middle of these
 * steps, so a listener sees each state in between.
 */
#include "training/SymbolGrid.h"

#include <algorithm>

#include "platform/corvix/Assert.h"

namespace Draveth {

// Selected characters that are no longer available are dropped without a notice. The rows and the
// current character stay as they were until Layout.
void CSymbolGrid::SetAvailable(const Cvx::CUnicodeSet& chars) {
    available = chars;
    std::erase_if(selected, [&](char16_t c) { return !available.contains(c); });
}

void CSymbolGrid::SetSelection(const Cvx::CUnicodeSet& chars) {
    CVX_ASSERT(std::ranges::all_of(chars, [&](char16_t c) { return available.contains(c); }));
    selected = chars;
}

void CSymbolGrid::SetSingleSelection(bool single) {
    isSingle = single;
    if (!selected.empty()) {
        CVX_ASSERT(available.contains(*selected.begin()));
        // Of several selected characters the first in the set's order stays.
        selected = {*selected.begin()};
    }
}

void CSymbolGrid::Layout(int width, int height, int cellWidth, int cellHeight) {
    const int remembered = current;
    // The current character is put aside while the columns and rows change, since its row would be
    // worked out from a mixture of old and new values. Restoring it below leaves none current if
    // its row is gone.
    SetCurrent(-1);
    // The window's cells are at least 3 by 1, but other callers pass their own sizes: a cell of no
    // height would divide by zero below, and one of no width would double the columns without end.
    cellWidth = std::max(cellWidth, 1);
    cellHeight = std::max(cellHeight, 1);
    columns = 1;
    // A width of 100 with cells of 10 gives 8 columns: 100 / 8 = 12 still fits, 100 / 16 = 6 does
    // not. The 64-bit product keeps the doubling from overflowing at very large widths.
    while (width / (2 * int64_t{columns}) >= cellWidth)
        columns *= 2;
    visibleRows = std::max(height / cellHeight, 1);
    rowStarts.clear();
    for (int start = 0; start < 0x10000; start += columns) {
        // A row is kept if the first available character from its start lies before the next row.
        // With 16 columns and only 0x41 available, 0x40 is kept, while 0x30 is not, as 0x41 is
        // past 0x3F.
        const auto first = available.lower_bound(static_cast<char16_t>(start));
        if (first != available.end() && *first < start + columns)
            rowStarts.push_back(start);
    }
    SetTopRow(topRow);
    SetCurrent(remembered);
}

int CSymbolGrid::RowOf(int code) const {
    if (code < 0)
        return -1;
    // Rounds down to the start of the row: 0x41 in 16 columns gives 0x40. A character that is not
    // available still has a row if a neighbour in it is.
    const int start = code - code % columns;
    const auto found = std::ranges::lower_bound(rowStarts, start);
    return found != rowStarts.end() && *found == start ? static_cast<int>(found - rowStarts.begin()) : -1;
}

void CSymbolGrid::SetCurrent(int code, bool scrollToTop) {
    if (code == current)
        return;
    const int row = RowOf(code);
    // Set before any scrolling, because SetTopRow reads it and would otherwise pull the old
    // character into view.
    current = row < 0 ? -1 : code;
    if (row >= 0) {
        // With 10 rows shown from row 0 and scrollToTop set, row 5 stays put and row 6 goes to the
        // top. Without it, row 12 scrolls only until it is the bottom row, with 3 at the top.
        if (row < topRow || (scrollToTop && row > topRow + visibleRows / 2))
            SetTopRow(row);
        else if (row >= topRow + visibleRows)
            SetTopRow(row - visibleRows + 1);
    }
    if (onNotice)
        onNotice(GridNotice::CurrentChanged);
}

void CSymbolGrid::SetTopRow(int row) {
    // With 30 rows and 10 shown the last top row is 20. The inner maximum keeps the upper bound
    // from falling below 0 when all rows fit.
    topRow = std::clamp(row, 0, std::max(RowCount() - visibleRows, 0));
    const int currentRow = RowOf(current);
    if (currentRow < 0)
        return;
    // The current character stays in view, in its column.
    const int column = current % columns;
    // The target row is already in view, so the SetCurrent that follows does not scroll again.
    if (currentRow < topRow)
        MoveCurrentTo(topRow, column);
    else if (currentRow >= topRow + visibleRows)
        MoveCurrentTo(topRow + visibleRows - 1, column);
}

void CSymbolGrid::MoveCurrentTo(int row, int column) {
    if (rowStarts.empty()) {
        SetCurrent(-1);
        return;
    }
    // A move past either end stops at the edge: a page of 10 up from row 3 asks for -7 and gets 0.
    row = std::clamp(row, 0, RowCount() - 1);
    column = std::clamp(column, 0, columns - 1);
    SetCurrent(rowStarts[row] + column);
}

void CSymbolGrid::Select(char16_t code) {
    if (isSingle)
        selected.clear();
    selected.insert(code);
}

void CSymbolGrid::ChangeSelection(SelectionMode mode) {
    if (!IsAllowed(current))
        return;
    const auto code = static_cast<char16_t>(current);
    switch (mode) {
        case SelectionMode::Select:
            Select(code);
            break;
        case SelectionMode::Deselect:
            selected.erase(code);
            break;
        case SelectionMode::Toggle:
            // When nothing was erased the character was not selected, so it is selected now.
            if (!selected.erase(code))
                Select(code);
            break;
        case SelectionMode::None:
            break;
    }
    if (onNotice)
        onNotice(GridNotice::SelectionChanged);
}

void CSymbolGrid::StepRight(int row, int column) {
    // After the last column comes the first cell of the next listed row; in the last row it is
    // that row's own first cell.
    if (column + 1 < columns)
        MoveCurrentTo(row, column + 1);
    else
        MoveCurrentTo(std::min(row + 1, RowCount() - 1), 0);
}

bool CSymbolGrid::OnKey(GridKey key, bool shift, bool control) {
    if (current < 0) {
        // With none current, the key only picks a starting cell and is reported as unused.
        MoveCurrentTo(topRow, 0);
        return false;
    }
    const int row = RowOf(current), column = current % columns;
    CVX_ASSERT(row >= 0);
    if (key == GridKey::Shift) {
        dragMode = selected.contains(static_cast<char16_t>(current)) ? SelectionMode::Deselect : SelectionMode::Select;
        return false;
    }
    // With Shift held the character being left is changed here and the one reached is changed
    // after the move, so a run includes both its ends.
    if (!shift)
        dragMode = SelectionMode::None;
    else if (dragMode != SelectionMode::None)
        ChangeSelection(dragMode);
    switch (key) {
        case GridKey::Space:
            ChangeSelection(SelectionMode::Toggle);
            break;
        case GridKey::PageUp:
            MoveCurrentTo(row - visibleRows, column);
            break;
        case GridKey::PageDown:
            MoveCurrentTo(row + visibleRows, column);
            break;
        case GridKey::End:
            MoveCurrentTo(control ? RowCount() - 1 : row, columns - 1);
            break;
        case GridKey::Home:
            MoveCurrentTo(control ? 0 : row, 0);
            break;
        case GridKey::Left:
            if (column > 0)
                MoveCurrentTo(row, column - 1);
            else
                MoveCurrentTo(std::max(row - 1, 0), columns - 1);
            break;
        case GridKey::Right:
            StepRight(row, column);
            break;
        case GridKey::Up:
            // Control scrolls the view, and the current character moves only if it would drop out
            // of sight.
            if (control)
                SetTopRow(topRow - 1);
            else
                MoveCurrentTo(row - 1, column);
            break;
        case GridKey::Down:
            if (control)
                SetTopRow(topRow + 1);
            else
                MoveCurrentTo(row + 1, column);
            break;
        case GridKey::Insert:
            ChangeSelection(SelectionMode::Select);
            StepRight(row, column);
            break;
        case GridKey::Delete:
            ChangeSelection(SelectionMode::Deselect);
            StepRight(row, column);
            break;
        // Shift has returned above. Any other key is left to the caller, though with Shift held
        // the current character has already been changed.
        case GridKey::Shift:
        case GridKey::Other:
            return false;
    }
    if (dragMode != SelectionMode::None)
        ChangeSelection(dragMode);
    return true;
}

void CSymbolGrid::OnPress(int code) {
    SetCurrent(code);
    if (current < 0)
        return;
    // The sense is read before the selection flips, so the whole drag repeats what the press did
    // to its first cell.
    dragMode = selected.contains(static_cast<char16_t>(current)) ? SelectionMode::Deselect : SelectionMode::Select;
    ChangeSelection(dragMode);
}

void CSymbolGrid::OnDrag(int code) {
    // Outside the cells the code is -1 and nothing is selected, but the sense is kept for when the
    // pointer returns.
    SetCurrent(code);
    ChangeSelection(dragMode);
}

bool CSymbolGrid::OnCharacter(char16_t character) {
    // A space is refused because the Space key already toggles the selection in OnKey.
    if (character == u' ' || !IsAllowed(character))
        return false;
    SetCurrent(character);
    ChangeSelection(SelectionMode::Select);
    return true;
}

}  // namespace Draveth
