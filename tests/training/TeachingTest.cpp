// Teaching through the real dialog while a page is read.

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>
#include <unistd.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "client/Reader.h"
#include "support/RenderedLine.h"
#include "support/TemporaryFolder.h"
#include "training/TeachCacheDialog.h"
#include "training/TeachingScript.h"
#include "training/TrainingDialogs.h"

namespace Draveth {
namespace {

using namespace Testing;

// Two symbols that the engine has never seen.
constexpr const char* Text = "Seven ♣♠ signs";

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Plays the user: answers each fragment that the dialog shows with the next of its steps.
struct Teaching : testing::Test {
    const CTemporaryFolder folder;
    const std::string patterns = folder.File("mine.patterns");
    const std::string image = folder.File("page.png");
    const Client::CPageImage page = PrintLine(Text);
    std::deque<Step> steps;
    std::vector<std::string> questions;
    Cvx::MessageAnswer reply = Cvx::MessageAnswer::Yes;
    int fragmentsShown = 0;
    std::optional<CTrainingDialogs> dialogs;

    Teaching() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        dialogs.emplace();
        std::ofstream{patterns};
        pixWrite(image.c_str(), page.picture.Get(), IFF_PNG);
        SetScriptedAnswers([this](std::string_view text, Cvx::MessageButtons) {
            questions.emplace_back(text);
            return reply;
        });
    }
    ~Teaching() override { SetScriptedAnswers({}); }

    /// Reads the page with training on; `between` then runs, before the page is read once more.
    std::vector<Client::CPageText> ReadWhileTraining(const std::function<void()>& between = {}) {
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (CTeachCacheDialog* dialog = ShownDialog()) {
                ++fragmentsShown;
                if (steps.empty())
                    return Click("3507")(*dialog);
                const Step step = std::move(steps.front());
                steps.pop_front();
                step(*dialog);
            }
        });
        user.start(1);
        Client::CReadOptions options{.userPatterns = patterns};
        options.flags.Set(ParamsFlag::Train);
        Client::CReader reader(options);
        std::vector<Client::CPageText> texts = {reader.Read(page)};
        if (between) {
            between();
            texts.push_back(reader.Read(page));
        }
        reader.Close();
        return texts;
    }

    /// As another program, without training.
    std::string ReadInNewProcess(bool withPatterns) {
        const std::string program = std::filesystem::canonical("/proc/self/exe").parent_path() / "draveth";
        const std::string command =
            program + (withPatterns ? " --user-patterns " + patterns : std::string()) + " " + image;
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        for (char buffer[256]; fgets(buffer, sizeof buffer, pipe);)
            output += buffer;
        EXPECT_EQ(pclose(pipe), 0) << command;
        return output;
    }
};

TEST_F(Teaching, WhatTheUserTeachesIsReadByAnotherProgramFromTheSavedFile) {
    ASSERT_EQ(ReadInNewProcess(false).find("&"), std::string::npos);
    steps = {Teach("&"), Teach("%")};
    EXPECT_EQ(ReadWhileTraining()[0].Text(), "Seven &% signs\n");
    EXPECT_EQ(ReadInNewProcess(true), "Seven &% signs\n");
}

TEST_F(Teaching, BackUndoesTheEarlierTeaching) {
    steps = {Teach("&"), Click("3508"), Teach("#"), Teach("%")};
    EXPECT_EQ(ReadWhileTraining()[0].Text(), "Seven #% signs\n");
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(ReadInNewProcess(true), "Seven #% signs\n");
}

TEST_F(Teaching, StoppingWithoutKeepingLeavesTheFileAsItWas) {
    steps = {Teach("&"), Click("3507")};
    ReadWhileTraining();
    const std::string saved = FileBytes(patterns);

    // Cancel in the question keeps the fragment; No stops training and keeps nothing new.
    steps = {[&](CTeachCacheDialog& dialog) {
        reply = Cvx::MessageAnswer::Cancel;
        Click("2")(dialog);
        EXPECT_TRUE(dialog.IsShowingFragment());
        reply = Cvx::MessageAnswer::No;
        Click("2")(dialog);
    }};
    const std::vector<Client::CPageText> texts = ReadWhileTraining();
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(texts[0].wasTrainingStopped);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(FileBytes(patterns), saved);
}

TEST_F(Teaching, StoppingWhileIdleClosesTheDialogCleanly) {
    steps = {Teach("&"), Teach("%")};
    const std::vector<Client::CPageText> texts = ReadWhileTraining([&] {
        QApplication::processEvents();
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto idle = std::ranges::find_if(
            windows, [](QWidget* widget) { return dynamic_cast<CTeachCacheDialog*>(widget) && widget->isVisible(); });
        ASSERT_NE(idle, windows.end());
        // Between fragments only Cancel works; closing the window takes that way.
        EXPECT_FALSE((*idle)->findChild<QWidget*>("1")->isEnabled());
        (*idle)->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(std::ranges::none_of(QApplication::topLevelWidgets(), [](QWidget* widget) {
            return dynamic_cast<CTeachCacheDialog*>(widget) != nullptr;
        }));
    });
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_FALSE(texts[0].wasTrainingStopped);
    EXPECT_TRUE(texts[1].wasTrainingStopped);
    EXPECT_EQ(texts[1].Text(), "Seven &% signs\n");
}

}  // namespace
}  // namespace Draveth
