/*
 * Checks how a CTrainingManager turns the parameters of successive blocks into a training mode and
 * into the opening and closing of a dialog. The fixture installs a factory for scripted dialogs
 * that write each step into `log`, so one string shows which dialogs were opened, asked and
 * closed, and in what order. `answer` runs inside Train in place of the user and may call back
 * into the manager.
 */
#include "engine/training/TrainingManager.h"

#include <gtest/gtest.h>

#include "fragment/splitters/TrainingResult.h"
#include "support/ClientFakes.h"
#include "support/RaisedError.h"

namespace Draveth::Testing {
namespace {

/// Writes "(" into the log when it opens and ")" when it closes.
struct CScriptedDialog final : ITeachDialog {
    std::string& log;
    // A reference, so that a test can change the answer of a dialog that is already open.
    std::function<void()>& answer;

    CScriptedDialog(std::string& log, std::function<void()>& answer) : log(log), answer(answer) { log += '('; }
    ~CScriptedDialog() override { log += ')'; }

    void SetLettersFont(std::string_view name, int) override { log += name; }
    void SetPatternsPath(std::string_view) override {}
    void Train(CTrainingResult& result, std::span<CImageRecognizer* const>, int, bool) override {
        // Set before `answer` runs, so the result given to the dialog says Train even when the
        // request made meanwhile fails later. The '?' is logged only if the answer returns without
        // an exception.
        result.action = TrainingAction::Train;
        answer();
        log += '?';
    }
};

struct TrainingManager : testing::Test {
    // Declared before `manager` and therefore destroyed after it: a dialog that the manager still
    // holds at the end writes its ')' here.
    std::string log;
    std::function<void()> answer;
    CFakeParams plain, training;
    CTrainingResult result;
    CTrainingManager manager;

    TrainingManager() {
        training.flags = ParamsFlag::Train;
        training.userPatternsPath = "mine";
        SetTeachDialogFactory([this](auto&, WindowHandle) { return std::make_unique<CScriptedDialog>(log, answer); });
    }
    // The factory captures `this`, so it must not stay installed once the fixture is gone.
    ~TrainingManager() override { SetTeachDialogFactory({}); }
};

TEST_F(TrainingManager, TheDialogStaysOpenThroughBlocksThatAreNotTrained) {
    manager.OnBlockParams(plain, true, nullptr);
    manager.OnBlockParams(training, false, nullptr);
    EXPECT_EQ(manager.Mode(), TrainingMode::Off);

    manager.OnBlockParams(training, true, nullptr);
    manager.OnBlockParams(plain, true, nullptr);
    EXPECT_EQ(manager.Mode(), TrainingMode::Paused);
    EXPECT_EQ(log, "(Serif");

    // The open dialog was made for another parent, so it is closed and a second one opened rather
    // than the first resumed.
    manager.OnBlockParams(training, true, /*another parent*/ this);
    EXPECT_EQ(manager.Mode(), TrainingMode::Training);
    manager.SetMode(TrainingMode::Off);
    EXPECT_EQ(log, "(Serif)(Serif)");
}

TEST_F(TrainingManager, AStopWaitsForTheAnswerAndThenLasts) {
    manager.OnBlockParams(training, true, nullptr);
    answer = Cvx::ThrowUserException;
    EXPECT_THROW(manager.TrainFragment(result, {}, 0, false), Cvx::CUserException);
    EXPECT_EQ(manager.Mode(), TrainingMode::Training);

    // The stop is requested while Train is still running. In the final log '?' stands before ')',
    // so the dialog is not destroyed under its own call.
    answer = [&] { manager.SetMode(TrainingMode::Stopped); };
    manager.TrainFragment(result, {}, 0, false);
    // Neither switching off nor another block to train leads out of Stopped, and no second '('
    // appears in the log.
    manager.SetMode(TrainingMode::Off);
    manager.OnBlockParams(training, true, nullptr);
    EXPECT_EQ(manager.Mode(), TrainingMode::Stopped);
    EXPECT_EQ(log, "(Serif?)");
}

// The answer reaches the caller once the request made while it was given has been carried out, and not when that
// fails.
TEST_F(TrainingManager, TheAnswerIsHandedOnAfterTheRequestMadeMeanwhile) {
    manager.OnBlockParams(training, true, nullptr);
    answer = [] {};
    manager.TrainFragment(result, {}, 0, false);
    EXPECT_EQ(result.action, TrainingAction::Train);

    // A block on another window pauses training, and no dialog can be opened there.
    answer = [&] {
        manager.OnBlockParams(plain, true, this);
        SetTeachDialogFactory({});
    };
    // The scripted dialog gives only Train, so a GoBack that is still here afterwards proves that
    // its answer was not handed on.
    result.action = TrainingAction::GoBack;
    EXPECT_EQ(RaisedError([&] { manager.TrainFragment(result, {}, 0, false); }), "ERR_DV_NO_TRAINING_DIALOG");
    EXPECT_EQ(result.action, TrainingAction::GoBack);
    EXPECT_EQ(manager.Mode(), TrainingMode::Off);
}

TEST_F(TrainingManager, WithoutDialogsTrainingIsAnError) {
    SetTeachDialogFactory({});
    EXPECT_EQ(RaisedError([&] { manager.OnBlockParams(training, true, nullptr); }), "ERR_DV_NO_TRAINING_DIALOG");
    EXPECT_EQ(manager.Mode(), TrainingMode::Off);
}

}  // namespace
}  // namespace Draveth::Testing
