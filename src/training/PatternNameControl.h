#pragma once

#include <QLineEdit>
#include <QPointer>

#include <optional>

#include "classify/patterns/RecVariant.h"
#include "platform/corvix/UnicodeSet.h"
#include "training/DialogExt.h"

class QCheckBox;

namespace Draveth {

/// The field in which the user types a pattern's name, in the face of the text being trained. Its buddies (the
/// symbol button) follow its height.
class CPatternNameControl : public QLineEdit {
public:
    explicit CPatternNameControl(QWidget* parent = nullptr);

    void SetBuddies(QWidget* first, QWidget* second);
    /// The name must not be empty and the size must be above 0.
    void SetFont(const QString& name, int pointSize);
    QString FontName() const { return font().family(); }

    /// Replaces the selection, or inserts at the cursor, and selects what was put in. The text is set anew, so there
    /// is nothing to undo afterwards.
    void ReplaceSel(const QString& inserted);

    /// Only the last change can be undone: a run of typed characters, a paste, a cut or a deletion. Text set by the
    /// program leaves nothing to undo.
    bool CanUndo() const { return before.has_value(); }
    void Undo();

    /// Whether the field offers its own menu of edit commands; when it does not, the line edit's standard menu opens.
    /// It is on from the start.
    bool IsContextMenuEnabled() const { return isContextMenuEnabled; }
    void EnableContextMenu(bool enable) { isContextMenuEnabled = enable; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// The usual edit commands. Asked for from the keyboard they open at the middle of the field; asked for at a
    /// negative screen coordinate, at the field's middle in that coordinate.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct CShown {
        QString text;
        int cursor = 0;
    };

    QPointer<QWidget> buddies[2];
    /// What the last change replaced, while it can be undone.
    std::optional<CShown> before;
    CShown shown;
    bool isTyping = false;
    bool wasTyping = false;
    bool isUndoing = false;
    bool isContextMenuEnabled = true;

    void LayoutBuddies();
    void OnTextChanged();
};

/// Lets the user choose one of the allowed characters and puts it in place of the field's selection. A selected
/// character that is allowed is chosen at first.
void InsertSymbolIntoControl(const Cvx::CUnicodeSet& allowed, CPatternNameControl& control);

/// Check boxes of a training item, set on load and read back on save. The position is subscript when that box is
/// checked, else superscript when that one is, else normal.
void DDX_ScriptPosition(CDialogExt::Exchange mode, QCheckBox& subscript, QCheckBox& superscript,
                        PositionMark& position);
/// Unchecked means explicitly not bold; the other style bits stay.
void DDX_BoldFlag(CDialogExt::Exchange mode, QCheckBox& box, uint32_t& styleFlags);
/// Checked when any bit of the mask is set; saving sets or clears them all.
void DDX_FlagBit(CDialogExt::Exchange mode, QCheckBox& box, uint32_t& flags, uint32_t mask);

}  // namespace Draveth
