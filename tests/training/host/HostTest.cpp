// A windowed program that reads with training on, as a desktop client would, on a real X display. Given
// DRAVETH_SCREENSHOTS, it saves a picture of every dialog there.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <fstream>

#include "classify/user/Cache.h"
#include "platform/corvix/Archive.h"
#include "platform/corvix/Factory.h"
#include "support/TemporaryFolder.h"
#include "training/CacheEditor.h"
#include "training/InsertSymbolDlg.h"
#include "training/PatternPropertiesDialog.h"
#include "training/TeachingScript.h"
#include "training/TrainingDialogs.h"

namespace Draveth::Testing {
namespace {

// Pending events run first, with or without the variable, so that the window is laid out and
// painted before it is grabbed. A picture that cannot be saved fails the test but does not stop
// it.
void Picture(QWidget& window, const char* name) {
    QApplication::processEvents();
    if (const QByteArray folder = qgetenv("DRAVETH_SCREENSHOTS"); !folder.isEmpty()) {
        EXPECT_TRUE(window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png")) << name;
    }
}

/// Runs `script` on the modal dialog of type D once it is open.
template <class D>
void WhenOpen(std::function<void(D&)> script) {
    // The timer must be set before the call that opens the dialog, because that call returns only
    // when the dialog closes; the timer fires in the dialog's own event loop. With no modal dialog
    // of type D by then, the assertion leaves just this lambda and the script does not run.
    QTimer::singleShot(50, [script] {
        auto* dialog = dynamic_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        script(*dialog);
    });
}

TEST(DesktopHost, TeachesOverItsWindowAndEditsWhatItLearnt) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "runs under xvfb-run";
    // QApplication keeps references to argc and argv, so both must outlive it.
    int argc = 1;
    char name[] = "host";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    const CTrainingDialogs dialogs;
    SetScriptedAnswers([](std::string_view, Cvx::MessageButtons) { return Cvx::MessageAnswer::Yes; });

    QMainWindow host;
    auto* button = new QPushButton("Read", &host);
    host.setCentralWidget(button);
    host.resize(400, 300);
    host.show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    const CTemporaryFolder folder;
    const std::string patterns = folder.File("mine.patterns");
    std::ofstream{patterns};
    int shown = 0;
    QTimer user;
    // Read blocks while a dialog is open, so this timer plays the user from within. "Sevnsig"
    // holds each letter of "Seven" and "signs" once, which leaves the two suits for the steps
    // below.
    QObject::connect(&user, &QTimer::timeout, [&] {
        CTeachCacheDialog* dialog = ShownDialog();
        if (!dialog || !dialog->isVisible() || AcceptsKnownLetter(*dialog, "Sevnsig"))
            return;
        // The steps below run events themselves, and a tick among them would enter this callback
        // again and count the same dialog twice.
        user.stop();
        ++shown;
        EXPECT_EQ(dialog->parentWidget(), &host);
        // The host's window is blocked while the dialog is open.
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, button->mapTo(&host, button->rect().center()));
        QApplication::processEvents();
        EXPECT_EQ(clicks, 0);
        if (shown == 1)
            Picture(*dialog, "teach");
        WhenOpen<CInsertSymbolDlg>([](CInsertSymbolDlg& symbols) {
            symbols.Symbols().SetCurrent(u'§', false);
            Picture(symbols, "insert-symbol");
            symbols.reject();
        });
        QTest::mouseClick(dialog->findChild<QWidget*>("3520"), Qt::LeftButton);
        // The first sign is taught as "&" and the second as "%", which gives the "&%" in the text
        // expected below.
        Teach(shown == 1 ? "&" : "%")(*dialog);
        user.start(5);
    });
    user.start(5);
    Client::CReadOptions options{.userPatterns = patterns, .parentWindow = &host};
    options.flags.Set(ParamsFlag::Train);
    {
        // The block ends the reader before the pattern file is opened again below.
        Client::CReader reader(options);
        EXPECT_EQ(reader.Read(PrintLine("Seven ♣♠ signs")).Text(), "Seven &% signs\n");
        reader.Close();
    }
    EXPECT_EQ(shown, 2);

    Client::CReader engine;
    auto set = Cvx::CreateObject<CCache>(UserPatternClassName);
    Cvx::CArchive archive = Cvx::CArchive::FromFile(patterns);
    set->Serialize(archive);
    // The script for several patterns closes its dialog and, still inside it, opens another for
    // row 0, whose script rejects the editor too. That is why Edit returns false.
    WhenOpen<CCacheEditor>([](CCacheEditor& editor) {
        Picture(editor, "editor-icons");
        editor.SelectView(true);
        editor.ReportView().selectAll();
        Picture(editor, "editor-report");
        WhenOpen<CPatternPropertiesDialog>([&editor](CPatternPropertiesDialog& properties) {
            Picture(properties, "properties-several");
            properties.reject();
            editor.ReportView().selectRow(0);
            WhenOpen<CPatternPropertiesDialog>([&editor](CPatternPropertiesDialog& one) {
                Picture(one, "properties");
                one.reject();
                editor.reject();
            });
            editor.ShowProperties();
        });
        editor.ShowProperties();
    });
    EXPECT_FALSE(set->Edit(&host, "DejaVu Serif", 14));
}

}  // namespace
}  // namespace Draveth::Testing
