#pragma once

#include <QLineEdit>
#include <QPointer>

#include "platform/corvix/UnicodeSet.h"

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

    /// Replaces the selection, or inserts at the cursor, and selects what was put in.
    void ReplaceSel(const QString& text);

private:
    QPointer<QWidget> buddies[2];

    void LayoutBuddies();
};

/// Lets the user choose one of the allowed characters and puts it in place of the field's selection. A selected
/// character that is allowed is chosen at first.
void InsertSymbolIntoControl(const Cvx::CUnicodeSet& allowed, CPatternNameControl& control);

}  // namespace Draveth
