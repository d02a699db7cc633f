#pragma once

#include <QCheckBox>

#include "training/BitmapExt.h"
#include "training/DialogExt.h"
#include "training/PatternNameControl.h"
#include "training/PatternsList.h"

class QLabel;

namespace Draveth {

/// The state of a style check box over several patterns.
enum class TriState { Unchecked, Checked, Mixed };

/// Whether the first item has a bit of the mask, or Mixed when the items differ.
TriState FlagState(std::span<const CTrainingItem> items, uint16_t mask);
TriState PositionState(std::span<const CTrainingItem> items, PositionMark mark);
/// Writes a box's state back into every item; Mixed leaves them as they are.
void ApplyItalic(std::span<CTrainingItem> items, TriState state);
void ApplyBold(std::span<CTrainingItem> items, TriState state);
void ApplyPosition(std::span<CTrainingItem> items, TriState subscript, TriState superscript);

/// Shows and changes the name and styles of one pattern, or the styles of several at once. On OK it writes the
/// patterns whose items changed.
class CPatternPropertiesDialog : public CDialogExt {
public:
    CPatternPropertiesDialog(CCache& patterns, std::vector<const CPatternsListItem*> selected, const QString& fontName,
                             int fontSize, QWidget* parent);

    bool IsChanged() const { return isChanged; }

protected:
    void DoDataExchangeExt(CDataExchangeExt& exchange) override;

private:
    CCache& patterns;
    std::vector<const CPatternsListItem*> selected;
    /// As they were when the dialog opened, and as the user changes them.
    std::vector<CTrainingItem> opened;
    std::vector<CTrainingItem> items;
    QLabel* image;
    /// The single pattern's picture, kept while the dialog is open.
    CBitmapExt picture;
    CPatternNameControl* name;
    QWidget* nameBuddy;
    QPushButton* symbolButton;
    QCheckBox* subscript;
    QCheckBox* superscript;
    QCheckBox* italic;
    QCheckBox* bold;
    bool isChanged = false;

    void OnInsertSymbol();
};

/// A style check box. Where it shows Mixed, a click goes on from unchecked to checked and then back to mixed, so that
/// the first click on a mixed box clears the style in every pattern.
class CStyleCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
};

/// Sets a check box to a state, letting it show Mixed only where the items differ.
void SetTriState(QCheckBox& box, TriState state);
TriState GetTriState(const QCheckBox& box);

}  // namespace Draveth
