#include "training/PatternNameControl.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "platform/corvix/Assert.h"
#include "platform/corvix/Settings.h"
#include "training/InsertSymbolDlg.h"

namespace Draveth {
namespace {

/// Whether characters that the face lacks are drawn from another face.
constinit const Cvx::CCachedSetup<bool> RichEditAutoFont{"Fonts", "RichEditAutoFont", true};

/// Neither bold nor italic, with no effects, whatever the window's font has, and characters that the face lacks drawn
/// from another face where the settings say so.
void PlainFace(QFont& face) {
    face.setWeight(QFont::Normal);
    face.setItalic(false);
    face.setUnderline(false);
    face.setStrikeOut(false);
    face.setStyleStrategy(RichEditAutoFont ? QFont::PreferDefault : QFont::NoFontMerging);
}

}  // namespace

CPatternNameControl::CPatternNameControl(QWidget* parent) : QLineEdit(parent) {
    setObjectName("3503");
    // The settings' face, at the dialog's size unless they name one. The name is used whole: Qt keeps no fixed
    // 31-character field to cut it to.
    QFont face = font();
    face.setFamily(QString::fromStdString(ControlFontName.Get()));
    if (ControlFontSize != -1)
        face.setPointSize(ControlFontSize);
    PlainFace(face);
    setFont(face);
    connect(this, &QLineEdit::textChanged, this, [this] { OnTextChanged(); });
}

void CPatternNameControl::OnTextChanged() {
    if (isUndoing)
        return;
    // The field's own history is cleared whenever the program sets the text, and only then.
    if (!isUndoAvailable())
        before.reset();
    else if (!(isTyping && wasTyping))
        before = shown;
    wasTyping = isTyping && isUndoAvailable();
    shown = {text(), cursorPosition()};
}

void CPatternNameControl::Undo() {
    if (!before || isReadOnly())
        return;
    isUndoing = true;
    const CShown restored = *std::exchange(before, std::nullopt);
    setText(restored.text);
    setCursorPosition(restored.cursor);
    shown = restored;
    wasTyping = false;
    isUndoing = false;
}

void CPatternNameControl::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        Undo();
        return event->accept();
    }
    // With one level of undo there is nothing to redo.
    if (event->matches(QKeySequence::Redo))
        return event->accept();
    const QString typed = event->text();
    isTyping = !typed.isEmpty() && typed.front().isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    QLineEdit::keyPressEvent(event);
    isTyping = false;
}

void CPatternNameControl::contextMenuEvent(QContextMenuEvent* event) {
    if (!isContextMenuEnabled)
        return QLineEdit::contextMenuEvent(event);
    const bool isWritable = !isReadOnly();
    QMenu menu(this);
    menu.addAction(tr("&Undo"), this, &CPatternNameControl::Undo)->setEnabled(isWritable && CanUndo());
    menu.addSeparator();
    menu.addAction(tr("Cu&t"), this, &QLineEdit::cut)->setEnabled(isWritable && hasSelectedText());
    menu.addAction(tr("&Copy"), this, &QLineEdit::copy)->setEnabled(hasSelectedText());
    // Text on offer can be pasted, also when it is empty.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    menu.addAction(tr("&Paste"), this, &QLineEdit::paste)->setEnabled(isWritable && offered && offered->hasText());
    menu.addAction(tr("&Delete"), this, &QLineEdit::del)->setEnabled(isWritable && hasSelectedText());
    menu.addSeparator();
    menu.addAction(tr("Select &All"), this, &QLineEdit::selectAll)
        ->setEnabled(!text().isEmpty() && selectedText() != text());
    // A coordinate below zero asks for the middle of the field, each on its own. Qt gives a menu asked for from the
    // keyboard the caret's place where the system would give (-1, -1), so that reason stands for both below zero.
    QPoint at = event->globalPos();
    const bool isFromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QRect field(mapToGlobal(QPoint(0, 0)), size());
    if (isFromKeyboard || at.x() < 0)
        at.setX((field.left() + field.left() + field.width()) / 2);
    if (isFromKeyboard || at.y() < 0)
        at.setY((field.top() + field.top() + field.height()) / 2);
    menu.exec(at);
}

void CPatternNameControl::SetBuddies(QWidget* first, QWidget* second) {
    buddies[0] = first;
    buddies[1] = second;
    LayoutBuddies();
}

void CPatternNameControl::SetFont(const QString& name, int pointSize) {
    CVX_ASSERT(!name.isEmpty() && pointSize > 0);
    QFont face(name);
    face.setPointSize(pointSize);
    PlainFace(face);
    setFont(face);
    LayoutBuddies();
}

void CPatternNameControl::LayoutBuddies() {
    const int height = sizeHint().height();
    setFixedHeight(height);
    for (QWidget* buddy : buddies)
        if (buddy)
            buddy->setFixedHeight(height);
}

void CPatternNameControl::ReplaceSel(const QString& inserted) {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : start;
    // The whole text is put in anew, as the program sets it, so the insertion leaves nothing to undo.
    setText(text().left(start) + inserted + text().mid(end));
    before.reset();
    setSelection(start, static_cast<int>(inserted.size()));
}

void InsertSymbolIntoControl(const Cvx::CUnicodeSet& allowed, CPatternNameControl& control) {
    Cvx::CUnicodeSet selected;
    if (control.selectedText().size() == 1 && allowed.contains(control.selectedText()[0].unicode()))
        selected.insert(control.selectedText()[0].unicode());
    CInsertSymbolDlg dialog(allowed, selected, control.FontName(), true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CVX_ASSERT(!dialog.Chosen().empty());
    control.ReplaceSel(QString(QChar(*dialog.Chosen().begin())));
    control.setFocus();
}

void DDX_ScriptPosition(CDialogExt::Exchange mode, QCheckBox& subscript, QCheckBox& superscript,
                        PositionMark& position) {
    if (mode == CDialogExt::Exchange::Load) {
        subscript.setChecked(position == PositionMark::Subscript);
        superscript.setChecked(position == PositionMark::Superscript);
    } else if (mode == CDialogExt::Exchange::Save) {
        position = subscript.isChecked()     ? PositionMark::Subscript
                   : superscript.isChecked() ? PositionMark::Superscript
                                             : PositionMark::None;
    }
}

void DDX_BoldFlag(CDialogExt::Exchange mode, QCheckBox& box, uint32_t& styleFlags) {
    if (mode == CDialogExt::Exchange::Load) {
        box.setChecked((styleFlags & RVS_Bold) != 0);
    } else if (mode == CDialogExt::Exchange::Save) {
        const uint32_t weight = box.isChecked() ? RVS_Bold : RVS_NotBold;
        styleFlags = static_cast<uint32_t>((styleFlags & ~(RVS_Bold | RVS_NotBold)) | weight);
    }
}

void DDX_FlagBit(CDialogExt::Exchange mode, QCheckBox& box, uint32_t& flags, uint32_t mask) {
    if (mode == CDialogExt::Exchange::Load)
        box.setChecked((flags & mask) != 0);
    else if (mode == CDialogExt::Exchange::Save)
        flags = box.isChecked() ? flags | mask : flags & ~mask;
}

}  // namespace Draveth
