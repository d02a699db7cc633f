// Teaching through the real dialog while a page is read.

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>
#include <unistd.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "client/Reader.h"
#include "platform/corvix/Settings.h"
#include "support/RenderedLine.h"
#include "support/TemporaryFolder.h"
#include "training/InsertSymbolDlg.h"
#include "training/TeachCacheDialog.h"
#include "training/TeachingScript.h"
#include "training/TrainingDialogs.h"

namespace Draveth {
namespace {

using namespace Testing;

// Two symbols that the engine has never seen.
constexpr const char* Text = "Seven ♣♠ signs";
/// The letters of the two words, whose shapes the engine knows.
constexpr const char* WordLetters = "Sevnsig";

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
    /// Reads with the user's patterns alone.
    bool userPatternsAlone = false;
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
                // The steps answer the symbols.
                if (AcceptsKnownLetter(*dialog, WordLetters))
                    return;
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
        if (userPatternsAlone)
            options.flags.Set(ParamsFlag::PlainText);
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
    // A letter of no language being read is refused, and selected, before the symbol is named.
    const Step refuseForeignLetter = [&](CTeachCacheDialog& dialog) {
        auto* letters = dialog.findChild<QLineEdit*>("3503");
        letters->selectAll();
        TypeText(letters, "aж");
        QTest::mouseClick(dialog.findChild<QWidget*>("1"), Qt::LeftButton);
        EXPECT_TRUE(dialog.IsShowingFragment());
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_NE(questions[0].find("cannot be part"), std::string::npos);
        EXPECT_EQ(letters->selectedText(), "ж");
        questions.clear();
        // Nor does the symbol table offer it.
        QTimer::singleShot(0, [] {
            auto* symbols = dynamic_cast<CInsertSymbolDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(symbols, nullptr);
            EXPECT_GE(symbols->Scripts().findText("Basic Latin"), 0);
            EXPECT_EQ(symbols->Scripts().findText("Cyrillic"), -1);
            symbols->reject();
        });
        QTest::mouseClick(dialog.findChild<QWidget*>("3520"), Qt::LeftButton);
        Teach("&")(dialog);
    };
    steps = {refuseForeignLetter, Teach("%")};
    EXPECT_EQ(ReadWhileTraining()[0].Text(), "Seven &% signs\n");
    EXPECT_EQ(ReadInNewProcess(true), "Seven &% signs\n");
}

TEST_F(Teaching, WhatTheUserAcceptsWithoutTrainingKeepsTheEnginesReadingAndTeachesNothing) {
    const std::string untaught = ReadInNewProcess(false);
    const std::string text = ReadWhileTraining()[0].Text();
    EXPECT_GT(fragmentsShown, 0);
    EXPECT_EQ(text.substr(0, 6), "Seven ");
    EXPECT_TRUE(text.ends_with(" signs\n")) << text;
    EXPECT_EQ(ReadInNewProcess(true), untaught);
}

TEST_F(Teaching, BackUndoesTheEarlierTeaching) {
    steps = {Teach("&"), Click("3508"), Teach("#"), Teach("%")};
    EXPECT_EQ(ReadWhileTraining()[0].Text(), "Seven #% signs\n");
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(ReadInNewProcess(true), "Seven #% signs\n");
}

TEST_F(Teaching, TheStyleThatTheUserSetsStaysForTheFragmentsThatFollow) {
    std::vector<bool> bold;
    const auto note = [&](CTeachCacheDialog& dialog) {
        bold.push_back(dialog.findChild<QCheckBox*>("3515")->isChecked());
    };
    steps = {Teach("&",
                   [&](CTeachCacheDialog& dialog) {
                       note(dialog);
                       dialog.findChild<QCheckBox*>("3515")->click();
                   }),
             Teach("%", note)};
    EXPECT_EQ(ReadWhileTraining()[0].Text(), "Seven &% signs\n");
    EXPECT_EQ(bold, (std::vector<bool>{false, true}));
}

// A name refused on Train still keeps the style that the user ticked: the piece proposed next shows it, and so does
// the next fragment.
TEST_F(Teaching, ARefusedNameKeepsTheStyleTheUserSet) {
    std::vector<bool> bold;
    const auto note = [&](CTeachCacheDialog& dialog) {
        bold.push_back(dialog.findChild<QCheckBox*>("3515")->isChecked());
    };
    const Step trainWithoutName = [&](CTeachCacheDialog& dialog) {
        note(dialog);
        dialog.findChild<QCheckBox*>("3515")->click();
        dialog.findChild<QLineEdit*>("3503")->clear();
        QTest::mouseClick(dialog.findChild<QWidget*>("1"), Qt::LeftButton);
        ASSERT_TRUE(dialog.IsShowingFragment());
        EXPECT_TRUE(dialog.Item().styleFlags & RVS_Bold);
        dialog.ProposeItem();
        note(dialog);
        Teach("&")(dialog);
    };
    steps = {trainWithoutName, Teach("%", note)};
    EXPECT_EQ(ReadWhileTraining()[0].Text(), "Seven &% signs\n");
    EXPECT_EQ(bold, (std::vector<bool>{false, true, true}));
}

TEST_F(Teaching, LettersThatNoGraphemeStandsForBecomeANewOneOfTheLanguage) {
    steps = {Teach("qz"), Teach("%")};
    EXPECT_EQ(ReadWhileTraining()[0].Text(), "Seven qz% signs\n");
    // The user is asked once before the new ligature is made.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("ligature"), std::string::npos);
    EXPECT_EQ(ReadInNewProcess(true), "Seven qz% signs\n");
}

// Where the parameters ask for the user's patterns alone, no standard grapheme is taught: the typed letters name one of
// the user's own, made for them.
TEST_F(Teaching, WithTheUsersPatternsAloneTypedLettersNameAGraphemeOfTheUsersOwn) {
    std::vector<Grapheme> taught;
    for (const bool alone : {false, true}) {
        std::ofstream{patterns};
        userPatternsAlone = alone;
        steps = {[&](CTeachCacheDialog& dialog) {
            Teach("&")(dialog);
            taught.push_back(dialog.Item().grapheme);
        }};
        ReadWhileTraining();
    }
    ASSERT_EQ(taught.size(), 2u);
    EXPECT_EQ(taught[0], FindGrapheme("&"));
    EXPECT_TRUE(IsUserGrapheme(taught[1])) << taught[1];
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

TEST_F(Teaching, AProgramThatQuitsStopsTrainingAndKeepsWhatWasTaught) {
    steps = {Teach("&"), [](CTeachCacheDialog&) { QCoreApplication::exit(0); }};
    const std::vector<Client::CPageText> texts = ReadWhileTraining();
    EXPECT_TRUE(texts[0].wasTrainingStopped);
    EXPECT_EQ(fragmentsShown, 2);
    EXPECT_EQ(ReadInNewProcess(true).substr(0, 7), "Seven &");
    // Once quit, the window library runs no loop until the program's own ends; the other tests need one.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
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
        // The view shows no line, so it has no scale; resized and painted, it asks no transform of it.
        auto* view = dynamic_cast<CTrainingImageView*>((*idle)->findChild<QWidget*>("3509"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Scale(), 0);
        view->setMinimumSize(0, 0);
        view->resize(view->width() / 2, view->height() / 2);
        EXPECT_EQ(view->Scale(), 0);
        EXPECT_FALSE(view->grab().isNull());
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

/// The black pixels of the piece inside a rectangle of the line.
int InkWithin(const CMetricImage& piece, const Cvx::CRect& area) {
    int ink = 0;
    piece.image.ForEachRun([&](int y, const CRun& run) {
        if (y + piece.rect.top >= area.top && y + piece.rect.top < area.bottom)
            ink += std::max(0, std::min<int>(run.end + piece.rect.left, area.right) -
                                   std::max<int>(run.start + piece.rect.left, area.left));
    });
    return ink;
}

TEST_F(Teaching, DraggingTheFrameCutsThePieceWhereItWasLeft) {
    {
        std::vector<int> scales;
        steps = {[&](CTeachCacheDialog& dialog) {
            auto* view = dynamic_cast<CTrainingImageView*>(dialog.findChild<QWidget*>("3509"));
            scales.push_back(view->Scale());
            // The widest candidate holds the whole symbol; the frame starts on the first.
            QWidget* previous = dialog.findChild<QWidget*>("3505");
            QWidget* next = dialog.findChild<QWidget*>("3506");
            const auto toFirst = [&] {
                while (previous->isEnabled())
                    QTest::mouseClick(previous, Qt::LeftButton);
            };
            toFirst();
            std::vector<int> widths = {view->Selection().Width()};
            while (next->isEnabled()) {
                QTest::mouseClick(next, Qt::LeftButton);
                widths.push_back(view->Selection().Width());
            }
            toFirst();
            for (auto i = std::ranges::max_element(widths) - widths.begin(); i > 0; --i)
                QTest::mouseClick(next, Qt::LeftButton);
            const CMetricImage whole = view->Piece();
            toFirst();

            // Drag the right handle to three quarters of the symbol.
            const int start = view->Selection().left;
            const int column = start + 3 * (whole.rect.right - start) / 4;
            const CLeftBoundedTracker tracker = view->Tracker();
            const Cvx::CRect handle = tracker.HandleRect(TrackerHandle::Right);
            const QPoint from((handle.left + handle.right) / 2, (handle.top + handle.bottom) / 2);
            const Cvx::CRect target = view->Transform().ImageToView({column, 0, column, 1});
            QTest::mousePress(view, Qt::LeftButton, {}, from);
            QTest::mouseMove(view, QPoint(target.left, from.y()));
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(target.left, from.y()));
            ASSERT_TRUE(view->IsDrawn());
            const int end = view->Selection().right;
            EXPECT_LE(std::abs(end - column), std::max(-view->Scale(), 1));
            // The piece holds the symbol's ink inside the frame, and nothing else.
            const Cvx::CRect frame = view->Selection();
            EXPECT_GT(InkWithin(view->Piece(), frame), 0);
            EXPECT_EQ(InkWithin(view->Piece(), frame), InkWithin(whole, frame));
            EXPECT_EQ(InkWithin(view->Piece(), view->Piece().rect), InkWithin(view->Piece(), frame));
            // The piece of the user's own framing is read, and what it looks like is offered, selected, to be typed
            // over. It is taught as it is; the rest of the symbol follows it.
            auto* letters = dialog.findChild<QLineEdit*>("3503");
            EXPECT_FALSE(letters->text().isEmpty());
            EXPECT_EQ(letters->selectedText(), letters->text());
            QTest::keyClicks(letters, "&");
            QTest::mouseClick(dialog.findChild<QWidget*>("1"), Qt::LeftButton);
        }};
        EXPECT_EQ(ReadWhileTraining()[0].Text().substr(0, 7), "Seven &");
        ASSERT_EQ(scales.size(), 1u);
        EXPECT_GT(scales[0], 1);  // so that the frame snaps to whole pixels of the line
    }
}

// A view made lower shows the line scaled to its new height and placed round the frame again, which stays within the
// ink in sight that bounds it; a drag then works as before.
TEST_F(Teaching, AViewMadeLowerScalesItsLineAgain) {
    steps = {[&](CTeachCacheDialog& dialog) {
        auto* view = dynamic_cast<CTrainingImageView*>(dialog.findChild<QWidget*>("3509"));
        const int scale = view->Scale();
        ASSERT_GT(scale, 1);
        // The frame's colour is read once: a setting changed while the view is shown leaves its picture as it was.
        const QImage shown = view->grab().toImage();
        Cvx::SetSetting("Draveth\\Training", "TrainingTrackerColor", "0x0000FF");
        EXPECT_EQ(view->grab().toImage(), shown);
        Cvx::SetSetting("Draveth\\Training", "TrainingTrackerColor", "0x00C000");
        view->setMinimumSize(0, 0);
        view->resize(view->width(), view->height() / 3);
        EXPECT_LT(view->Scale(), scale);
        const Cvx::CRect frame = view->Transform().ImageToView(view->Selection());
        EXPECT_EQ(view->Tracker().Rect(), frame);
        EXPECT_TRUE(view->Transform().visible.Contains(view->Selection()));
        QTest::mouseClick(dialog.findChild<QWidget*>("3507"), Qt::LeftButton);
    }};
    ReadWhileTraining();
    EXPECT_TRUE(steps.empty());
}

// The frame starts where the dialog says, not where the piece's ink does: its fixed edge, and the bound that the
// tracker keeps it to, stand at that column, and a drag keeps them there while the piece is cut afresh.
TEST_F(Teaching, TheFrameStartsAtTheColumnGivenWhereTheInkBeginsFurtherRight) {
    steps = {[&](CTeachCacheDialog& dialog) {
        auto* view = dynamic_cast<CTrainingImageView*>(dialog.findChild<QWidget*>("3509"));
        ASSERT_GT(view->Scale(), 1);
        const CMetricImage piece = view->Piece();
        ASSERT_FALSE(piece.IsEmpty());
        const int start = piece.rect.left - 6;
        view->SetPiece(view->LeftCut(), view->RightCut(), piece, start);
        EXPECT_EQ(view->Selection(), Cvx::CRect(start, piece.rect.top, piece.rect.right, piece.rect.bottom));
        EXPECT_EQ(view->Piece().rect, piece.rect);
        const Cvx::CRect frame = view->Transform().ImageToView(view->Selection());
        EXPECT_EQ(view->Tracker().Rect(), frame);

        // One pixel less to the right: the piece is cut there, the frame still starts at the column given.
        const Cvx::CRect handle = view->Tracker().HandleRect(TrackerHandle::Right);
        const QPoint from((handle.left + handle.right) / 2, (handle.top + handle.bottom) / 2);
        const QPoint to(from.x() - view->Scale(), from.y());
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        ASSERT_TRUE(view->IsDrawn());
        EXPECT_EQ(view->Selection().left, start);
        EXPECT_EQ(view->Selection().right, piece.rect.right - 1);
        EXPECT_GT(view->Piece().rect.left, start);
        EXPECT_EQ(view->Tracker().Rect().left, frame.left);
        QTest::mouseClick(dialog.findChild<QWidget*>("3507"), Qt::LeftButton);
    }};
    ReadWhileTraining();
    EXPECT_TRUE(steps.empty());
}

// Every candidate is framed from the one place where the pieces start. A press on a handle that does not move leaves
// the frame as it was, wherever on the handle it fell, but commits it as any drag that is not cancelled: the piece is
// cut afresh at the frame and proposed again. A drag builds the piece that the frame holds, also where it ends on a
// candidate's cut, and leaves the view where it was.
TEST_F(Teaching, AClickOnAHandleCutsThePieceAtTheFrameAndADragKeepsTheView) {
    std::set<int> starts;
    steps = {[&](CTeachCacheDialog& dialog) {
        auto* view = dynamic_cast<CTrainingImageView*>(dialog.findChild<QWidget*>("3509"));
        QWidget* previous = dialog.findChild<QWidget*>("3505");
        QWidget* next = dialog.findChild<QWidget*>("3506");
        while (previous->isEnabled())
            QTest::mouseClick(previous, Qt::LeftButton);
        starts.insert(view->Selection().left);
        while (next->isEnabled()) {
            QTest::mouseClick(next, Qt::LeftButton);
            starts.insert(view->Selection().left);
        }
        while (previous->isEnabled())
            QTest::mouseClick(previous, Qt::LeftButton);
        // Two pieces in a row of the same height, on which the view centres differently.
        std::optional<Cvx::CRect> wider;
        while (next->isEnabled() && !wider) {
            const Cvx::CRect shorter = view->Selection();
            const int left = view->Transform().visible.left;
            QTest::mouseClick(next, Qt::LeftButton);
            if (view->Selection().top == shorter.top && view->Selection().bottom == shorter.bottom &&
                view->Transform().visible.left != left)
                wider = view->Selection();
        }
        ASSERT_TRUE(wider);
        const Cvx::CRect widerPiece = view->Piece().rect;
        QTest::mouseClick(previous, Qt::LeftButton);
        const Cvx::CRect shorter = view->Selection();
        const Cvx::CRect visible = view->Transform().visible;
        ASSERT_GT(view->Scale(), 1);  // so that the handle is wider than the half step that a click could snap to

        const Cvx::CRect shorterPiece = view->Piece().rect;
        auto* letters = dialog.findChild<QLineEdit*>("3503");
        letters->setText("zz");
        const Cvx::CRect handle = view->Tracker().HandleRect(TrackerHandle::Right);
        const QPoint outer(handle.right - 1, (handle.top + handle.bottom) / 2);
        QTest::mouseClick(view, Qt::LeftButton, {}, outer);
        EXPECT_EQ(view->Selection(), shorter);
        EXPECT_TRUE(view->IsDrawn());
        EXPECT_EQ(view->Piece().rect, shorterPiece);
        EXPECT_NE(letters->text(), "zz");
        EXPECT_EQ(letters->selectedText(), letters->text());

        const int edge = view->Transform().ImageToView(shorter).right;
        const int target = view->Transform().ImageToView({wider->right, 0, wider->right, 1}).left;
        const QPoint to(outer.x() + target - edge, outer.y());
        QTest::mousePress(view, Qt::LeftButton, {}, outer);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        EXPECT_TRUE(view->IsDrawn());
        EXPECT_EQ(view->Selection(), *wider);
        EXPECT_EQ(view->Piece().rect, widerPiece);
        EXPECT_EQ(view->Transform().visible, visible);
        QTest::mouseClick(dialog.findChild<QWidget*>("3507"), Qt::LeftButton);
    }};
    ReadWhileTraining();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(starts.size(), 1u);
}

}  // namespace
}  // namespace Draveth
