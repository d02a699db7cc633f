#include "training/TrainingDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <clocale>

#include "classify/user/Cache.h"
#include "classify/user/PatternEditor.h"
#include "engine/training/TeachDialog.h"
#include "engine/training/TrainingManager.h"
#include "training/CacheEditor.h"
#include "training/TeachCacheDialog.h"

namespace Draveth {
namespace {

std::function<Cvx::MessageAnswer(std::string_view, Cvx::MessageButtons)>& ScriptedAnswers() {
    static std::function<Cvx::MessageAnswer(std::string_view, Cvx::MessageButtons)> answers;
    return answers;
}

QApplication& Application() {
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *application;
    static int argc = 1;
    static char name[] = "draveth-train";
    static char* argv[] = {name, nullptr};
    // It lives as long as the program: the window library cannot be torn down among the other statics.
    static auto* application = new QApplication(argc, argv);
    return *application;
}

QWidget* ParentOf(WindowHandle handle) {
    return static_cast<QWidget*>(handle);
}

Cvx::MessageAnswer AskUser(std::string_view text, Cvx::MessageButtons buttons, Cvx::MessageIcon icon) {
    if (ScriptedAnswers())
        return ScriptedAnswers()(text, buttons);
    using Cvx::MessageAnswer, Cvx::MessageButtons, Cvx::MessageIcon;
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    switch (buttons) {
        case MessageButtons::Ok:
            break;
        case MessageButtons::OkCancel:
            shown = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MessageButtons::YesNo:
            shown = QMessageBox::Yes | QMessageBox::No;
            break;
        case MessageButtons::YesNoCancel:
            shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
    }
    const QMessageBox::Icon shownIcon = icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                        : icon == MessageIcon::Question  ? QMessageBox::Question
                                        : icon == MessageIcon::Error     ? QMessageBox::Critical
                                                                         : QMessageBox::NoIcon;
    QMessageBox box(shownIcon, "Draveth", QString::fromUtf8(text.data(), static_cast<int>(text.size())), shown,
                    QApplication::activeWindow());
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        default:
            return MessageAnswer::Cancel;
    }
}

/// Keeps the teach dialog for the training manager. The window goes when the event loop next runs, since the call
/// that ends training may come from one of its own handlers.
class CTeachDialogHolder final : public ITeachDialog {
public:
    CTeachDialogHolder(CTrainingManager& manager, WindowHandle parent)
        : dialog(new CTeachCacheDialog(manager, ParentOf(parent))) {
        // While it is open, the window that it belongs to takes no input, as under a modal dialog; the recognition
        // that waits for the user runs the events itself. Without a window from the client every window stops: Qt
        // knows no main window whose last pop-up and top owner alone could be stopped.
        dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
        dialog->show();
    }
    ~CTeachDialogHolder() override {
        if (dialog) {
            dialog->hide();
            dialog->deleteLater();
        }
    }

    void SetLettersFont(std::string_view name, int size) override {
        // The face and size come from the client's parameter set as it was stored or sent: an empty name or a size
        // of 0 there is bad input, not a mistake of the program, and must not stop it. The letters keep the face
        // they had.
        if (!name.empty() && size > 0)
            dialog->SetLettersFont(QString::fromUtf8(name.data(), static_cast<int>(name.size())), size);
    }
    void SetPatternsPath(std::string_view path) override {
        dialog->SetPatternsPath(QString::fromUtf8(path.data(), static_cast<int>(path.size())));
    }
    void Train(CTrainingResult& result, std::span<CImageRecognizer* const> pieces, int preselected,
               bool canGoBack) override {
        result = dialog->Train(pieces, preselected, canGoBack);
    }

private:
    QPointer<CTeachCacheDialog> dialog;
};

bool EditPatterns(CCache& patterns, WindowHandle parent, std::string_view fontName, int fontSize) {
    CCacheEditor editor(patterns, QString::fromUtf8(fontName.data(), static_cast<int>(fontName.size())), fontSize,
                        ParentOf(parent));
    return editor.exec() == QDialog::Accepted;
}

}  // namespace

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

CTrainingDialogs::CTrainingDialogs() {
    Application();
    // The window library sets the locale from the environment; the engine's numbers do not follow it.
    std::setlocale(LC_NUMERIC, "C");
    SetTeachDialogFactory([](CTrainingManager& manager, WindowHandle parent) -> std::unique_ptr<ITeachDialog> {
        return std::make_unique<CTeachDialogHolder>(manager, parent);
    });
    SetPatternEditor(EditPatterns);
    Cvx::SetMessageBoxHandler(AskUser);
}

CTrainingDialogs::~CTrainingDialogs() {
    SetTeachDialogFactory({});
    SetPatternEditor({});
    Cvx::SetMessageBoxHandler({});
}

void SetScriptedAnswers(std::function<Cvx::MessageAnswer(std::string_view, Cvx::MessageButtons)> answer) {
    ScriptedAnswers() = std::move(answer);
}

}  // namespace Draveth
