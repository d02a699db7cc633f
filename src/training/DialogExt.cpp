#include "training/DialogExt.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTextEdit>
#include <QUrl>
#include <QWhatsThis>

#include "platform/corvix/Assert.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {

constinit const Cvx::CCachedSetup<std::string> ControlFontName{"Fonts", "ControlFontName", "Arial"};
constinit const Cvx::CCachedSetup<int> ControlFontSize{"Fonts", "ControlFontSize", -1};

namespace {
constexpr Cvx::CMessage MSG_HELP_CANT_RUN_HELP{"MSG_HELP_CANT_RUN_HELP"};
constexpr Cvx::CMessage MSG_HELP_NO_HELP_FILE{"MSG_HELP_NO_HELP_FILE"};
}  // namespace

CDialogExt::CDialogExt(QString templateName, QWidget* parent) : QDialog(parent), templateName(std::move(templateName)) {
    // Run modally, a dialog blocks the windows that it belongs to, not every window of the application. Without a
    // parent it blocks them all: Qt knows no main window whose chain of owners it could stop at.
    if (parent)
        setWindowModality(Qt::WindowModal);
}

QDialogButtonBox* CDialogExt::MakeOkCancel() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

void CDialogExt::Initialize() {
    MakeLive();
    setWindowFlag(Qt::WindowContextHelpButtonHint, isHelpEnabled);
}

void CDialogExt::MakeLive() {
    isInUpdate = true;
    ExchangeData(false);
    if (QRect screen = frameGeometry(); RestoreWindowPosition(screen) && !screen.isEmpty())
        restoredPosition = screen.topLeft();
    isInUpdate = false;
    UpdateControls();
}

bool CDialogExt::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::EnterWhatsThisMode:
            // The caption's "?" opens the topic itself, unless the user is to point at a control first.
            if (isHelpEnabled && !isControlHelp) {
                QMetaObject::invokeMethod(
                    this, [this] { ShowHelp(); }, Qt::QueuedConnection);
                return true;
            }
            break;
        case QEvent::WhatsThis:
            // A control that has no text of its own was pointed at: the dialog's topic covers it.
            if (isHelpEnabled && ShowHelpForHelpInfo(HelpTopic(), QGuiApplication::keyboardModifiers()))
                return true;
            break;
        default:
            break;
    }
    return QDialog::event(event);
}

void CDialogExt::contextMenuEvent(QContextMenuEvent* event) {
    if (isHelpEnabled && isControlHelp && ShowHelpForContextMenu(this, HelpTopic(), event->globalPos()))
        return;
    QDialog::contextMenuEvent(event);
}

bool CDialogExt::ExchangeData(bool save) {
    if (save && !ValidateData())
        return false;
    return RunExchange(save ? Exchange::Save : Exchange::Load);
}

bool CDialogExt::ValidateData() {
    return RunExchange(Exchange::Validate);
}

bool CDialogExt::UpdateDataExt(bool save) {
    return ExchangeData(save);
}

bool CDialogExt::RunExchange(Exchange mode) {
    try {
        CDataExchangeExt exchange(mode, *this);
        DoDataExchangeExt(exchange);
        return true;
    } catch (const CExchangeFailed&) {
        return false;
    }
}

QWidget* CDataExchangeExt::PrepareCtrl(int id, bool isEdit) {
    CVX_ASSERT(id >= 1);
    lastControlId = id;
    lastControlIsEdit = isEdit;
    return GetControl(dialog, id);
}

void CDataExchangeExt::Fail() {
    CVX_ASSERT(lastControlId >= 1 && mode == CDialogExt::Exchange::Validate);
    Refuse();
}

void CDataExchangeExt::Refuse() {
    QWidget* control = GetControl(dialog, lastControlId);
    control->setFocus(Qt::OtherFocusReason);
    if (lastControlIsEdit) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
            spin->selectAll();
        else if (auto* text = qobject_cast<QTextEdit*>(control))
            text->selectAll();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
            plain->selectAll();
    }
    throw CExchangeFailed{};
}

void CDialogExt::Changed() {
    if (isInUpdate)
        return;
    isInUpdate = true;
    const Cvx::CScopeExit done([&] { isInUpdate = false; });
    UpdateControls();
}

void CDialogExt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window of a dialog run again is made anew, and initialised as the first was; a Qt dialog keeps its window,
    // so what its making would do is done as it is shown again.
    if (!event->spontaneous() && std::exchange(isHidden, false))
        MakeLive();
    // Only a window that is laid out knows its size, which the place must allow for.
    if (const std::optional<QPoint> topLeft = std::exchange(restoredPosition, std::nullopt))
        move(FitRectToWorkArea(QRect(*topLeft, frameGeometry().size())).topLeft());
}

void CDialogExt::accept() {
    if (UpdateDataExt(true))
        QDialog::accept();
}

void CDialogExt::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        SaveWindowPosition(frameGeometry());
        isInUpdate = true;
        isHidden = true;
    }
    QDialog::hideEvent(event);
}

void CDialogExt::keyPressEvent(QKeyEvent* event) {
    if (isHelpEnabled && event->key() == Qt::Key_F1 && ShowHelpForHelpInfo(HelpTopic(), event->modifiers()))
        return;
    QDialog::keyPressEvent(event);
}

int PointSizeToHeight(int points, const QWidget* widget) {
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const int dpi = screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
    const int scaled = dpi * points;
    return scaled > 0 ? -((scaled + 36) / 72) : -((scaled - 36) / 72);
}

namespace {

/// The user asked for help and is told, in the window that asked, why none comes.
void ShowHelpError(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, "Draveth", QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

}  // namespace

bool CHelpErrorHandler::OnNoHelpFile(const QString& helpFile) {
    ShowHelpError(MSG_HELP_NO_HELP_FILE.Text(helpFile.toStdString()));
    return false;
}

void CHelpErrorHandler::OnCantRunHelp() {
    Cvx::MessageBox(MSG_HELP_CANT_RUN_HELP.Text(), Cvx::MessageIcon::Error);
}

namespace {

CHelpErrorHandler defaultHelpErrorHandler;
CHelpErrorHandler* helpErrorHandler = &defaultHelpErrorHandler;

}  // namespace

CHelpErrorHandler* SetHelpErrorHandler(CHelpErrorHandler* handler) {
    return std::exchange(helpErrorHandler, handler);
}

QFont GetDefaultGuiFont() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

int GetWheelScrollLines() {
    // The desktops keep the setting as a count of lines; none of them scrolls a page at a notch.
    return QGuiApplication::styleHints()->wheelScrollLines();
}

QString GetHelpFilePath() {
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/doc/draveth/help";
    return QFileInfo(installed).isDir() ? QFileInfo(installed).absoluteFilePath() : QString(DRAVETH_HELP_DIR);
}

void PrepareForHelp() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Cvx::CScopeExit restore([] { QApplication::restoreOverrideCursor(); });
    if (QWhatsThis::inWhatsThisMode())
        QWhatsThis::leaveWhatsThisMode();
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget* grabber = QWidget::keyboardGrabber())
        grabber->releaseKeyboard();
}

namespace {

/// Hands the page to the desktop's viewer. Once no viewer took one, none is asked again while the program runs.
bool CallHtmlHelp(const QUrl& page) {
    static bool hasFailed = false;
    if (hasFailed)
        return false;
    hasFailed = !QDesktopServices::openUrl(page);
    return !hasFailed;
}

}  // namespace

bool OpenHtmlHelp(const QString& helpFile, const QString& topic) {
    const QString file = helpFile.isEmpty() ? GetHelpFilePath() : helpFile;
    // The help is a folder with a page for each topic, so what must be there to be shown is the topic's page.
    const QString page = topic.isEmpty() ? file : QDir(file).filePath(topic + ".html");
    if (!QFileInfo(page).isReadable() && (!helpErrorHandler || !helpErrorHandler->OnNoHelpFile(page)))
        return false;
    const bool isShown = CallHtmlHelp(QUrl::fromLocalFile(page));
    if (!isShown && helpErrorHandler)
        helpErrorHandler->OnCantRunHelp();
    return isShown;
}

bool ShowHelpTopic(const QString& topic) {
    PrepareForHelp();
    return OpenHtmlHelp({}, topic);
}

bool ShowHelpForHelpInfo(const QString& topic, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    return OpenHtmlHelp({}, topic);
}

bool ShowHelpForContextMenu(QWidget* window, const QString& topic, QPoint point) {
    CVX_ASSERT(window);
    if (!QRect(window->mapToGlobal(window->contentsRect().topLeft()), window->contentsRect().size()).contains(point))
        return false;
    return OpenHtmlHelp({}, topic);
}

bool CDialogExt::ShowHelp() {
    return ShowHelpTopic(HelpTopic());
}

QWidget* GetControl(const QWidget* dialog, int id) {
    CVX_ASSERT(dialog);
    auto* control = dialog->findChild<QWidget*>(QString::number(id));
    CVX_ASSERT(control);
    return control;
}

void SetControlText(const QWidget* dialog, int id, const QString& text) {
    QWidget* control = GetControl(dialog, id);
    const auto change = [&](auto* typed) {
        if (typed->text() != text)
            typed->setText(text);
    };
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        change(edit);
    else if (auto* label = qobject_cast<QLabel*>(control))
        change(label);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        change(button);
    else
        CVX_ASSERT(!"a control with a text");
}

QSize ClientSizeOf(const QWidget& window) {
    return window.contentsRect().size();
}

QRect WindowRectOf(const QWidget& window) {
    if (window.isWindow())
        return window.frameGeometry();
    return {window.mapToGlobal(QPoint(0, 0)), window.size()};
}

QWidget* GetTopOwnerWindow(QWidget* start) {
    QWidget* window = start ? start : QApplication::activeWindow();
    if (!window)
        return nullptr;
    while (window->parentWidget() && window->parentWidget()->isEnabled())
        window = window->parentWidget();
    return window;
}

void AddComboItem(QComboBox& combo, int data, const QString& text) {
    CVX_ASSERT(!combo.isEditable());
    CVX_ASSERT(data != -1 && combo.findData(data) < 0);
    // Adding to an empty list selects nothing, unlike the widget on its own. The item goes at the end: a sorted list
    // would place it in order, but no list that items are added to is a sorted one (the symbol dialog's list of
    // scripts is a plain drop-down list, filled in the scripts' own order).
    const int selected = combo.currentIndex();
    combo.addItem(text, data);
    combo.setCurrentIndex(selected);
}

bool SelectComboItem(QComboBox& combo, int data) {
    CVX_ASSERT(!combo.isEditable());
    const int index = data == -1 ? -1 : combo.findData(data);
    combo.setCurrentIndex(index);
    return data == -1 || index >= 0;
}

int GetSelectedComboItem(const QComboBox& combo) {
    CVX_ASSERT(!combo.isEditable());
    return combo.currentIndex() < 0 ? -1 : combo.currentData().toInt();
}

QRect FitRectToWorkArea(QRect rect) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return rect;
    const QRect area = screen->availableGeometry();
    if (rect.bottom() > area.bottom())
        rect.moveBottom(area.bottom());
    if (rect.top() < area.top())
        rect.moveTop(area.top());
    if (rect.right() > area.right())
        rect.moveRight(area.right());
    if (rect.left() < area.left())
        rect.moveLeft(area.left());
    return rect;
}

}  // namespace Draveth
