#include "training/SymbolsWnd.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/corvix/Assert.h"
#include "platform/corvix/Rounding.h"
#include "platform/corvix/Text.h"
#include "training/DialogExt.h"

namespace Draveth {
namespace {

GridKey GridKeyOf(int key) {
    switch (key) {
        case Qt::Key_Space:
            return GridKey::Space;
        case Qt::Key_PageUp:
            return GridKey::PageUp;
        case Qt::Key_PageDown:
            return GridKey::PageDown;
        case Qt::Key_Home:
            return GridKey::Home;
        case Qt::Key_End:
            return GridKey::End;
        case Qt::Key_Left:
            return GridKey::Left;
        case Qt::Key_Right:
            return GridKey::Right;
        case Qt::Key_Up:
            return GridKey::Up;
        case Qt::Key_Down:
            return GridKey::Down;
        case Qt::Key_Insert:
            return GridKey::Insert;
        case Qt::Key_Delete:
            return GridKey::Delete;
        case Qt::Key_Shift:
            return GridKey::Shift;
        default:
            return GridKey::Other;
    }
}

/// Sizes the font by a height as fonts are asked for by height: below zero the character's own height, zero the
/// face's usual size, above zero the height of the character's whole cell.
void SetFontHeight(QFont& font, int height) {
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        // Qt sizes the character, not its cell, so the cell is scaled by the face's own proportion, read at a size
        // large enough to measure. Qt makes no font below one pixel, which a window 1 pixel high would ask for in a
        // face whose cell is more than twice its character's height.
        constexpr int measured = 1000;
        QFont probe = font;
        probe.setPixelSize(measured);
        font.setPixelSize(std::max(Cvx::RoundDiv(height * measured, QFontMetrics(probe).height()), 1));
    }
}

}  // namespace

CSymbolsWnd::CSymbolsWnd(QWidget* parent) : QWidget(parent), scrollBar(new QScrollBar(Qt::Vertical, this)) {
    setObjectName("3524");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The owner hears of each step as it is taken, so that a click tells of the new current character before its
    // selection, and a step with Shift of the selection on both sides of the move.
    grid.onNotice = [this](GridNotice notice) {
        const std::function<void()>& told =
            notice == GridNotice::SelectionChanged ? onSelectionChanged : onCurrentChanged;
        if (told)
            told();
    };
    connect(scrollBar, &QScrollBar::valueChanged, this, [this](int row) {
        const CGridState before = State();
        grid.SetTopRow(row);
        RepaintSince(before);
    });
}

void CSymbolsWnd::SetAvailable(const Cvx::CUnicodeSet& chars) {
    grid.SetAvailable(chars);
    RecalcLayout();
    if (onSelectionChanged)
        onSelectionChanged();
}

void CSymbolsWnd::SetSelection(const Cvx::CUnicodeSet& chars) {
    grid.SetSelection(chars);
    update();
    if (onSelectionChanged)
        onSelectionChanged();
}

void CSymbolsWnd::SetSingleSelection(bool single) {
    grid.SetSingleSelection(single);
    if (grid.Selected().empty())
        return;
    update();
    if (onSelectionChanged)
        onSelectionChanged();
}

void CSymbolsWnd::SetShowFocusAlways(bool always) {
    isFocusShownAlways = always;
    UpdateCell(grid.Current());
}

void CSymbolsWnd::SetCurrent(int code, bool scrollToTop) {
    const CGridState before = State();
    grid.SetCurrent(code, scrollToTop);
    RepaintSince(before);
}

void CSymbolsWnd::RecalcLayout() {
    const QFontMetrics metrics(font());
    const int cellHeight = metrics.height() + 3;
    int cellWidth = cellHeight / 2;
    for (const char16_t c : grid.Available())
        cellWidth = std::max(cellWidth, 1 + metrics.horizontalAdvance(QChar(c)));
    const int barWidth = scrollBar->sizeHint().width();
    gridWidth = std::max(width() - barWidth - 1, cellWidth);
    gridHeight = std::max(height() - 1, cellHeight);
    grid.Layout(gridWidth, gridHeight, cellWidth, cellHeight);
    const bool needsBar = grid.RowCount() > grid.VisibleRows();
    // Without a bar the grid takes the bar's room back, also where a cell was wider than what was left beside it.
    if (!needsBar)
        gridWidth += barWidth;
    scrollBar->setGeometry(width() - barWidth, 0, barWidth, height());
    scrollBar->setVisible(needsBar);
    SyncScrollBar();
    update();
}

void CSymbolsWnd::SyncScrollBar() {
    const QSignalBlocker quiet(scrollBar);
    scrollBar->setRange(0, std::max(grid.RowCount() - grid.VisibleRows(), 0));
    scrollBar->setPageStep(grid.VisibleRows());
    scrollBar->setValue(grid.TopRow());
}

void CSymbolsWnd::RepaintSince(const CGridState& before) {
    SyncScrollBar();
    if (grid.TopRow() != before.topRow) {
        update();
    } else {
        UpdateCell(before.current);
        UpdateCell(grid.Current());
        std::vector<char16_t> changed;
        std::ranges::set_symmetric_difference(before.selected, grid.Selected(), std::back_inserter(changed));
        for (const char16_t c : changed)
            UpdateCell(c);
    }
}

void CSymbolsWnd::UpdateCell(int code) {
    if (code >= 0)
        update(CellRect(code));
}

int CSymbolsWnd::ColumnX(int k) const {
    return Cvx::RoundDiv(gridWidth * k, grid.Columns());
}

int CSymbolsWnd::RowY(int j) const {
    return Cvx::RoundDiv(gridHeight * j, grid.VisibleRows());
}

QRect CSymbolsWnd::CellRect(int code) const {
    const int row = grid.RowOf(code) - grid.TopRow();
    if (grid.RowOf(code) < 0 || row < 0 || row >= grid.VisibleRows())
        return {};
    const int column = code % grid.Columns();
    return QRect(QPoint(ColumnX(column) + 1, RowY(row) + 1), QPoint(ColumnX(column + 1) - 1, RowY(row + 1) - 1));
}

int CSymbolsWnd::HitTest(QPoint point) const {
    const int shown = std::min(grid.TopRow() + grid.VisibleRows(), grid.RowCount()) - grid.TopRow();
    for (int j = 0; j < shown; ++j)
        for (int k = 0; k < grid.Columns(); ++k)
            if (QRect(QPoint(ColumnX(k), RowY(j)), QPoint(ColumnX(k + 1), RowY(j + 1))).contains(point))
                return grid.RowStart(grid.TopRow() + j) + k;
    return -1;
}

void CSymbolsWnd::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.window());
    const int shown = std::min(grid.TopRow() + grid.VisibleRows(), grid.RowCount()) - grid.TopRow();
    painter.setPen(Qt::black);
    // A line ends before its end point, so that the last row and column of lines stop where the grid does.
    const auto line = [&](int x0, int y0, int x1, int y1) {
        if (x1 > x0)
            painter.drawLine(x0, y0, x1 - 1, y1);
        else if (y1 > y0)
            painter.drawLine(x0, y0, x1, y1 - 1);
    };
    // The focus is drawn in the current character's cell, which lies in a shown row whenever there is one.
    const bool isFocusShown = hasFocus() || isFocusShownAlways;
    if (isFocusShown && grid.Current() >= 0)
        CVX_ASSERT(grid.RowOf(grid.Current()) >= 0);
    for (int j = 0; j <= shown; ++j)
        line(0, RowY(j), gridWidth, RowY(j));
    for (int k = 0; k <= grid.Columns(); ++k)
        line(ColumnX(k), 0, ColumnX(k), RowY(shown));
    for (int j = 0; j < shown; ++j) {
        for (int k = 0; k < grid.Columns(); ++k) {
            const int code = grid.RowStart(grid.TopRow() + j) + k;
            const QRect cell = CellRect(code);
            if (!cell.intersects(event->rect()))
                continue;
            if (!grid.IsAllowed(code)) {
                painter.fillRect(cell, colours.base());
            } else {
                const bool isSelected = grid.Selected().contains(static_cast<char16_t>(code));
                painter.fillRect(cell, isSelected ? colours.highlight() : colours.base());
                painter.setPen(colours.color(isSelected ? QPalette::HighlightedText : QPalette::Text));
                painter.drawText(cell, Qt::AlignCenter, QString(QChar(static_cast<char16_t>(code))));
            }
            // An empty cell can be current too, and shows it.
            if (code == grid.Current() && isFocusShown) {
                painter.setPen(QPen(colours.color(QPalette::Text), 1, Qt::DotLine));
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
}

void CSymbolsWnd::resizeEvent(QResizeEvent*) {
    RecalcLayout();
}

void CSymbolsWnd::changeEvent(QEvent* event) {
    // A new style may bring another width of scroll bar.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        RecalcLayout();
    QWidget::changeEvent(event);
}

void CSymbolsWnd::keyPressEvent(QKeyEvent* event) {
    // Keys with Alt are the dialog's, for its mnemonics and menus: the grid takes none of them, nor Alt itself.
    if (event->key() == Qt::Key_Alt || (event->modifiers() & Qt::AltModifier))
        return QWidget::keyPressEvent(event);
    const CGridState before = State();
    const GridKey key = GridKeyOf(event->key());
    bool isUsed = grid.OnKey(key, event->modifiers() & Qt::ShiftModifier, event->modifiers() & Qt::ControlModifier);
    // The key's character, when it has one, comes after the key itself.
    if (key == GridKey::Other && event->text().size() == 1)
        isUsed = grid.OnCharacter(event->text()[0].unicode());
    RepaintSince(before);
    if (!isUsed)
        QWidget::keyPressEvent(event);
}

void CSymbolsWnd::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const CGridState before = State();
    grid.OnPress(HitTest(event->position().toPoint()));
    isCapturing = true;
    RepaintSince(before);
}

void CSymbolsWnd::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // A move to where the pointer already was is no movement.
    if (std::exchange(lastMove, point) == point)
        return;
    const CGridState before = State();
    const int code = HitTest(point);
    if (isCapturing && (event->buttons() & Qt::LeftButton)) {
        grid.OnDrag(code);
    } else {
        grid.SetCurrent(code);
        grid.OnRelease();
    }
    RepaintSince(before);
}

void CSymbolsWnd::mouseReleaseEvent(QMouseEvent* event) {
    // Only the button that began the drag ends it.
    if (event->button() == Qt::LeftButton && std::exchange(isCapturing, false))
        grid.OnRelease();
    QWidget::mouseReleaseEvent(event);
}

void CSymbolsWnd::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && grid.IsAllowed(grid.Current()) && onActivated)
        onActivated();
}

void CSymbolsWnd::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return event->ignore();
    const CGridState before = State();
    const int delta = event->angleDelta().y();
    if (const int lines = GetWheelScrollLines(); lines == -1)
        grid.SetTopRow(grid.TopRow() + (delta > 0 ? -grid.VisibleRows() : grid.VisibleRows()));
    else
        grid.SetTopRow(grid.TopRow() - Cvx::RoundDiv(delta * lines, 120));
    RepaintSince(before);
}

bool CSymbolsWnd::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const int code = HitTest(help->pos()); grid.IsAllowed(code))
            QToolTip::showText(help->globalPos(), QString::fromStdString(Cvx::Format("Unicode=%04X", code)), this,
                               CellRect(code));
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt moves the focus on Tab and Shift+Tab before keyPressEvent could see them. The grid takes them first, as
        // it takes every key that it leaves to the dialog: with none current the top row's first cell becomes
        // current, and with Shift held the sense that Shift set is applied to the current character. Then the focus
        // moves.
        // Shift+Tab is the one with Shift held, whether it comes as Backtab or as Tab.
        const bool isBack =
            key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if ((key->key() == Qt::Key_Tab || isBack) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const CGridState before = State();
            grid.OnKey(GridKey::Other, isBack, false);
            RepaintSince(before);
            // With nowhere for the focus to go, the key is left to the window above, as any key the grid does not use.
            key->setAccepted(focusNextPrevChild(!isBack));
            return true;
        }
    }
    // The focus shows only on the current cell.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        UpdateCell(grid.Current());
    return QWidget::event(event);
}

CCurCharWnd::CCurCharWnd(const QString& faceName, QWidget* parent) : QWidget(parent) {
    setObjectName("3525");
    SetFaceName(faceName);
}

void CCurCharWnd::SetFaceName(const QString& face) {
    faceName = face;
    // The face name is used whole: Qt keeps no fixed 31-character field to cut it to, and knows longer family names.
    QFont chosen = face.isEmpty() ? GetDefaultGuiFont() : QFont(face);
    // 24 points, or less when the window is lower than that.
    SetFontHeight(chosen, std::max(PointSizeToHeight(24, this), -(ClientSizeOf(*this).height() - 2)));
    setFont(chosen);
}

QSize CCurCharWnd::sizeHint() const {
    const int full = -PointSizeToHeight(24, this);
    return {full + 8, full + 4};
}

void CCurCharWnd::SetChar(char16_t c) {
    shown = c;
    update();
}

void CCurCharWnd::showEvent(QShowEvent*) {
    // The font is made once for the window's height. A control of a dialog template has its height as it is taken
    // over; a Qt window has it from its dialog's layout only as it is first shown, and is fitted then.
    if (!std::exchange(isFitted, true))
        SetFaceName(faceName);
}

void CCurCharWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(rect(), Qt::AlignCenter, QString(QChar(shown)));
}

}  // namespace Draveth
