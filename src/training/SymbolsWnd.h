#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "training/SymbolGrid.h"

class QScrollBar;

namespace Draveth {

/// The grid of characters that the user picks from. It tells its owner through the callbacks.
class CSymbolsWnd : public QWidget {
public:
    explicit CSymbolsWnd(QWidget* parent = nullptr);

    CSymbolGrid& Grid() { return grid; }
    const CSymbolGrid& Grid() const { return grid; }
    void SetAvailable(const Cvx::CUnicodeSet& chars);
    void SetSelection(const Cvx::CUnicodeSet& chars);
    void SetCurrent(int code, bool scrollToTop);
    /// Switching it either way leaves at most the lowest selected character, and tells the owner when any is selected.
    void SetSingleSelection(bool single);
    /// Whether the current cell shows its frame also while the grid does not have the keyboard focus.
    void SetShowFocusAlways(bool always);

    /// The cell of a visible code, in widget pixels.
    QRect CellRect(int code) const;
    /// The code under the point, allowed or not, or -1.
    int HitTest(QPoint point) const;

    std::function<void()> onSelectionChanged;
    std::function<void()> onCurrentChanged;
    std::function<void()> onActivated;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    CSymbolGrid grid;
    QScrollBar* scrollBar;
    bool isFocusShownAlways = false;
    int gridWidth = 0;
    int gridHeight = 0;
    /// A press of the left button began a drag, which lasts until that button is released.
    bool isCapturing = false;
    /// Where the pointer last moved to.
    std::optional<QPoint> lastMove;

    /// What a change is told by: the current character, the selection and the scrolling.
    struct CGridState {
        int current;
        int topRow;
        Cvx::CUnicodeSet selected;
    };
    CGridState State() const { return {grid.Current(), grid.TopRow(), grid.Selected()}; }

    void RecalcLayout();
    void SyncScrollBar();
    /// Repaints what changed since `before`: the cells that did, or the whole grid when it scrolled.
    void RepaintSince(const CGridState& before);
    void UpdateCell(int code);
    int ColumnX(int k) const;
    int RowY(int j) const;
};

/// One character, large, in the face of the text.
class CCurCharWnd : public QWidget {
public:
    /// Without a face, the interface's font.
    explicit CCurCharWnd(const QString& faceName, QWidget* parent = nullptr);
    void SetFaceName(const QString& face);
    void SetChar(char16_t c);
    char16_t Char() const { return shown; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString faceName;
    char16_t shown = u' ';
    bool isFitted = false;
};

}  // namespace Draveth
