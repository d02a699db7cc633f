#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>
#include <string>

#include "platform/corvix/Settings.h"

class QComboBox;
class QDialogButtonBox;

namespace Draveth {

/// Ends a data exchange that found a bad value; the dialog stays open with the focus on that control.
struct CExchangeFailed {};

class CDataExchangeExt;

/// The dialogs' common base: a data exchange that puts the focus back on the control that failed, one place to
/// enable the controls after every change, a position that may be restored, and help on F1 and the caption's "?".
class CDialogExt : public QDialog {
public:
    enum class Exchange { Save, Validate, Load };

    /// `templateName` names the dialog's layout, which is also its help topic unless the dialog sets another.
    CDialogExt(QString templateName, QWidget* parent);

    /// Loads the members into the controls, places the dialog and enables its controls. Call once it is built.
    void Initialize();
    /// Runs the exchange; false when a control failed. Saving validates first and stores nothing when that fails.
    bool ExchangeData(bool save);
    /// Checks the controls without storing anything; false when one failed.
    bool ValidateData();
    /// The window library's exchange in the given direction, then the dialog's own; true only when both succeed. Qt has
    /// no exchange of its own, so a dialog does the library's part in the storing and loading passes of its own
    /// exchange, and one run of that does both.
    bool UpdateDataExt(bool save);

    /// Call after every command or notification; it does not recurse. Each dialog calls it after the events that
    /// change what its `UpdateControls` reads, as Qt has no one hook that every command passes.
    void Changed();
    QString HelpTopic() const { return helpTopic.isEmpty() ? templateName : helpTopic; }

    /// Opens the dialog's topic as the caption's "?" asks for it; true when it was shown.
    bool ShowHelp();

protected:
    /// The usual OK and Cancel buttons, named by the ids that every dialog gives them.
    QDialogButtonBox* MakeOkCancel();

    virtual void DoDataExchangeExt(CDataExchangeExt& exchange) { (void)exchange; }
    virtual void UpdateControls() {}
    virtual void SaveWindowPosition(const QRect& screen) { (void)screen; }
    /// Given the dialog's screen rectangle, answers the one at which it wants to open, if any; the dialog keeps its
    /// own size and takes the corner, and an empty rectangle is ignored.
    virtual bool RestoreWindowPosition(QRect& screen) {
        (void)screen;
        return false;
    }

    /// Whether the dialog has the caption's "?" button and answers F1. Set before `Initialize`.
    bool isHelpEnabled = true;
    /// Whether "?" asks which control the user wants help on, and a right click asks for help, rather than "?"
    /// opening the topic at once.
    bool isControlHelp = false;
    /// The topic of the dialog's help, when it is not the one its template names.
    QString helpTopic;

    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void accept() override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// The window goes, whether the dialog is done or its holder hides it to delete it: its place is saved.
    void hideEvent(QHideEvent* event) override;

private:
    QString templateName;
    std::optional<QPoint> restoredPosition;
    bool isInUpdate = true;
    /// Hidden once it was shown: shown again, it starts afresh as a new window would.
    bool isHidden = false;

    /// Loads the members into the controls, takes the place that the dialog wants and enables its controls.
    void MakeLive();
    bool RunExchange(Exchange mode);
};

/// One pass of a dialog's data exchange: its direction, and the control that it looks at last, which a value found
/// bad puts the focus back on.
class CDataExchangeExt {
public:
    CDataExchangeExt(CDialogExt::Exchange mode, CDialogExt& dialog) : mode(mode), dialog(&dialog) {}

    /// The control that the pass looks at next, by its id (at least 1), which must exist; whether it is an edit field
    /// tells whether a failure selects its text.
    QWidget* PrepareCtrl(int id, bool isEdit);
    /// Within the validating pass: gives up on the control prepared last, focusing it and, for an edit field,
    /// selecting its text.
    [[noreturn]] void Fail();
    /// Within a loading or storing pass: the control prepared last holds a value that cannot be stored. Focuses it
    /// likewise. The dialogs' exchange in these passes is the window library's in other places, which fails so.
    [[noreturn]] void Refuse();

    const CDialogExt::Exchange mode;
    CDialogExt* const dialog;
    int lastControlId = 0;
    bool lastControlIsEdit = false;
};

/// A dialog's control, by the id that it carries as its object name. It must exist.
QWidget* GetControl(const QWidget* dialog, int id);
/// Gives a control of the dialog a text, leaving it alone when the text is the same, so that it does not repaint.
void SetControlText(const QWidget* dialog, int id, const QString& text);
/// The size of the part of a window that it draws in.
QSize ClientSizeOf(const QWidget& window);
/// Where a window lies on the screen, its frame included for a top-level one.
QRect WindowRectOf(const QWidget& window);
/// The window at the end of the chain of enabled parents, from `start` or, without one, from the active window;
/// null when there is neither.
/// Without a start, from the active window: Qt knows no main window of the application to start from.
QWidget* GetTopOwnerWindow(QWidget* start);

/// Drop-down lists whose items are known by a number of their own, which must be unique and not -1.
void AddComboItem(QComboBox& combo, int data, const QString& text);
/// Selects the first item with the number; -1, or a number that no item has, clears the selection. False only for
/// the latter.
bool SelectComboItem(QComboBox& combo, int data);
/// The number of the selected item, or -1.
int GetSelectedComboItem(const QComboBox& combo);

/// Moves a screen rectangle into the desktop's work area, that of the primary screen, without resizing it: bottom,
/// top, right, left, in that order, so that a large one ends with its top-left corner inside.
QRect FitRectToWorkArea(QRect rect);

/// The face of the lists and name fields, and the size in points of the name fields' text; -1 keeps the size of
/// the dialog's font. Both are read when the first control asks and kept for the process, so that every dialog of a
/// session shows the same faces.
extern const Cvx::CCachedSetup<std::string> ControlFontName;
extern const Cvx::CCachedSetup<int> ControlFontSize;

/// The character height, in pixels and negative, of a size in points on the screen that the widget is on (or the
/// main screen), rounded half away from zero.
int PointSizeToHeight(int points, const QWidget* widget = nullptr);

/// Colour settings hold red in the low byte, then green and blue.
inline QColor FromColorRef(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

/// The system's font for the text of windows and controls.
QFont GetDefaultGuiFont();
/// How many lines a notch of the mouse wheel scrolls; -1 would mean a page.
int GetWheelScrollLines();

/// The folder of the program's help pages.
QString GetHelpFilePath();
/// Ends what the program is in the middle of (a drag that holds the mouse, an open menu, the search for a control to
/// explain) before help is shown. These are the application's, not one window's.
void PrepareForHelp();
/// Opens a topic of the help, of `helpFile` or else of the program's; true when a viewer took it. A help that cannot
/// be reached, or a viewer that does not open it, is told to the help error handler; after a viewer failed once, every
/// later request is told so without a viewer being asked again.
bool OpenHtmlHelp(const QString& helpFile, const QString& topic);
/// Help on a topic as a command asks for it.
bool ShowHelpTopic(const QString& topic);
/// Help as F1 or a click in the search for a control asks for it: none while Shift, Ctrl or Alt is held, so that the
/// key keeps its ordinary meaning.
bool ShowHelpForHelpInfo(const QString& topic, Qt::KeyboardModifiers modifiers);
/// Help as a right click asks for it: none for a click outside the window's client area, a screen point.
bool ShowHelpForContextMenu(QWidget* window, const QString& topic, QPoint point);

/// What the dialogs do when their help cannot be shown. The default tells the user.
class CHelpErrorHandler {
public:
    virtual ~CHelpErrorHandler() = default;
    /// The topic's file is missing; true asks to try to open it all the same.
    virtual bool OnNoHelpFile(const QString& helpFile);
    /// The viewer did not open the topic.
    virtual void OnCantRunHelp();
};

/// Replaces the handler of help failures, null for none; answers the previous one.
CHelpErrorHandler* SetHelpErrorHandler(CHelpErrorHandler* handler);

}  // namespace Draveth
