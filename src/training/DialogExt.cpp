#include "training/DialogExt.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWhatsThis>

#include "platform/corvix/Errors.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {

constinit const Cvx::CSetup<std::string> ControlFontName{"Fonts", "ControlFontName", "Arial"};
constinit const Cvx::CSetup<int> ControlFontSize{"Fonts", "ControlFontSize", -1};

namespace {
constexpr Cvx::CMessage MSG_HELP_CANT_RUN_HELP{"MSG_HELP_CANT_RUN_HELP"};
constexpr Cvx::CMessage MSG_HELP_NO_HELP_FILE{"MSG_HELP_NO_HELP_FILE"};
}  // namespace

CDialogExt::CDialogExt(QString helpTopic, QWidget* parent) : QDialog(parent), helpTopic(std::move(helpTopic)) {}

QDialogButtonBox* CDialogExt::MakeOkCancel() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

void CDialogExt::Initialize() {
    isInUpdate = true;
    ExchangeData(false);
    if (QPoint topLeft; RestoreWindowPosition(topLeft))
        restoredPosition = topLeft;
    isInUpdate = false;
    UpdateControls();
    setWindowFlag(Qt::WindowContextHelpButtonHint, isHelpEnabled);
}

bool CDialogExt::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::EnterWhatsThisMode:
            // The caption's "?" opens the topic itself, unless the user is to point at a control first.
            if (isHelpEnabled && !isControlHelp) {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        QWhatsThis::leaveWhatsThisMode();
                        ShowHelp();
                    },
                    Qt::QueuedConnection);
                return true;
            }
            break;
        case QEvent::WhatsThis:
            // A control that has no text of its own was pointed at: the dialog's topic covers it.
            if (isHelpEnabled) {
                ShowHelp();
                return true;
            }
            break;
        default:
            break;
    }
    return QDialog::event(event);
}

void CDialogExt::contextMenuEvent(QContextMenuEvent* event) {
    if (isHelpEnabled && isControlHelp)
        return ShowHelp();
    QDialog::contextMenuEvent(event);
}

bool CDialogExt::ExchangeData(bool save) {
    try {
        if (save)
            DoDataExchange(Exchange::Validate);
        DoDataExchange(save ? Exchange::Save : Exchange::Load);
        return true;
    } catch (const CExchangeFailed&) {
        return false;
    }
}

void CDialogExt::Fail(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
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
    // Only a window that is laid out knows its size, which the place must allow for.
    if (const std::optional<QPoint> topLeft = std::exchange(restoredPosition, std::nullopt))
        move(FitRectToWorkArea(QRect(*topLeft, frameGeometry().size())).topLeft());
}

void CDialogExt::accept() {
    if (ExchangeData(true))
        QDialog::accept();
}

void CDialogExt::done(int result) {
    SaveWindowPosition(frameGeometry());
    isInUpdate = true;
    QDialog::done(result);
}

void CDialogExt::keyPressEvent(QKeyEvent* event) {
    if (isHelpEnabled && event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString HelpTopicPath(const QString& topic) {
    const QString name = topic + ".html";
    for (const QString& folder :
         {QCoreApplication::applicationDirPath() + "/../share/doc/draveth/help", QString(DRAVETH_HELP_DIR)}) {
        if (const QFileInfo file(QDir(folder).filePath(name)); file.exists())
            return file.absoluteFilePath();
    }
    return {};
}

void CDialogExt::ShowHelp() {
    const QString path = HelpTopicPath(helpTopic);
    if (path.isEmpty())
        Cvx::Warning(MSG_HELP_NO_HELP_FILE.Text(helpTopic.toStdString() + ".html"));
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Cvx::Warning(MSG_HELP_CANT_RUN_HELP.Text());
}

QRect FitRectToWorkArea(QRect rect) {
    const QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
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
