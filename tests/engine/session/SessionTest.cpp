#include <gtest/gtest.h>

#include <draveth/RecognizerInfo.h>

#include <filesystem>
#include <fstream>

#include "engine/training/TeachDialog.h"
#include "grapheme/Grapheme.h"
#include "grapheme/letters/StandardLetters.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/Settings.h"
#include "support/ClientFakes.h"
#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Testing {
namespace {

/// Lines are cut out and reported, but not read, so that no patterns are needed.
struct Session : testing::Test {
    Cvx::CPtr<IRecognizerSession> session;
    CFakeParams params;
    CFakeCallback callback;
    std::vector<Cvx::CPtr<IRecognizerBlock>> blocks;

    Session() {
        Cvx::ResetSettings();  // the setting is read once, and an earlier test may have read it
        Cvx::OverrideSetting("Draveth\\Control\\DontPerformFragmentsRecognition=true");
        CFakeParams::RegisterClasses();
        session = CreateRecognizerSession();
    }
    ~Session() override { Cvx::ResetSettings(); }

    CFakeBlock& AddBlock(const std::vector<int>& heights) {
        const auto block = Cvx::MakeObject<CFakeBlock>(heights);
        block->paramsId = session->RegisterParams(params);
        block->image.ink = {{200, 125, 215, 150}, {220, 125, 235, 150}};
        blocks.push_back(block);
        return *block;
    }
    Cvx::CFlags<PageResultFlag> Read() { return session->RecognizePage(blocks, &callback, nullptr); }
};

TEST_F(Session, InfoObjectNeedsNoSessionAndNeverOffersANewLine) {
    const auto info = Cvx::CreateObject<IRecognizerInfo>(RecognizerInfoClassName);
    const CRecognizableLetters letters = info->GetRecognizableLetters(Cvx::MakeObject<CFakeLanguage>());
    EXPECT_TRUE(letters.body.Has("a"_letter));
    for (const Tongara::CLetterSet* set : {&letters.leading, &letters.body, &letters.trailing})
        EXPECT_FALSE(set->Has(LetterNewLine));

    const std::vector<CGraphemeReading> readings = info->GetGraphemeTranslations(0, 0, "a"_grapheme);
    ASSERT_FALSE(readings.empty());
    EXPECT_EQ(readings[0].letters, (std::vector{"a"_letter}));
    for (const int16_t outside : {-1, 32767})
        EXPECT_TRUE(info->GetGraphemeTranslations(0, 1, outside).empty());
}

TEST_F(Session, EqualParametersShareAnIdAndKeptOnesLastUntilTheNextPage) {
    const int id = session->RegisterParams(params);
    EXPECT_EQ(session->RegisterParams(params), id);
    session->ReleaseParams(id, false);
    session->ReleaseParams(id, true);
    EXPECT_EQ(RaisedError([&] { session->ReleaseParams(id, false); }), "ERR_DV_UNKNOWN_PARAMS_ID");

    params.flags = ParamsFlag::Fast;
    EXPECT_NE(session->RegisterParams(params), id);
    Read();
    params.flags = ParamsFlag::Fastest;
    EXPECT_EQ(session->RegisterParams(params), id);
}

TEST_F(Session, AStopMarksTheBlocksThatWereNotFinished) {
    std::vector<CFakeBlock*> fakes;
    for (const std::vector<int>& heights : {std::vector{25, 25}, {}, {25, 25}, {}, {25}})
        fakes.push_back(&AddBlock(heights));
    callback.stopBlock = 2;

    EXPECT_EQ(Read(), PageResultFlag::Stopped);
    EXPECT_EQ(callback.lines,
              (std::vector<Cvx::CRect>{{100, 100, 1100, 175}, {100, 175, 1100, 250}, {100, 100, 1100, 175}}));
    EXPECT_TRUE(fakes[0]->flags.IsEmpty() && fakes[3]->flags.IsEmpty());
    EXPECT_EQ(fakes[2]->flags, BlockFlag::PartlyRecognized);
    EXPECT_EQ(fakes[4]->flags, BlockFlag::NotRecognized);

    callback = {};
    EXPECT_TRUE(Read().IsEmpty());
    EXPECT_EQ(callback.lines.size(), 5u);
}

// A request begins with no parameters current: the capital of the page's first block, an upright L that fills its
// box, is judged by the letters of that block's own, not by none.
TEST_F(Session, TheFirstBlockOfAPageMayBeginWithADropCapital) {
    CFakeBlock& first = AddBlock({25, 25, 25});
    first.image.ink.insert(first.image.ink.begin(), {{100, 100, 120, 180}, {100, 180, 160, 200}});
    first.dropCaps.items.emplace_back(Cvx::CRect{100, 100, 160, 200}).lineIndex = 0;

    EXPECT_TRUE(Read().IsEmpty());
    EXPECT_EQ(callback.lines.size(), 3u);
}

TEST_F(Session, FailedCallsNameTheirErrors) {
    EXPECT_THROW(CreateRecognizerSession(), Cvx::CAssertionFailure);
    params.textType = TextType::Handprinted;
    EXPECT_EQ(RaisedError([&] { session->RegisterParams(params); }), "ERR_CANT_LOAD_DLL");
    params.textType = TextType::Typeset;

    // A language item's id is the client's: one that names no language is its error, whichever way the set comes in.
    for (const int language : {0, -3, 9999}) {
        params.language->languages.items.back().language = language;
        EXPECT_EQ(RaisedError([&] { session->RegisterParams(params); }), "ERR_DV_BAD_LANGUAGE_ID");
        const auto info = Cvx::CreateObject<IRecognizerInfo>(RecognizerInfoClassName);
        EXPECT_EQ(RaisedError([&] { info->GetRecognizableLetters(params.language); }), "ERR_DV_BAD_LANGUAGE_ID");
    }
    // The three failed registrations hold the first ids, which the client was never given.
    params.language->languages.items.back().language = "English"_language;
    const int id = AddBlock({25}).paramsId;
    EXPECT_EQ(id, 4);
    CFakeBlock& stray = AddBlock({25});
    for (const int unknown : {7, 1}) {
        stray.paramsId = unknown;
        EXPECT_EQ(RaisedError([&] { Read(); }), "ERR_DV_UNKNOWN_PARAMS_ID");
    }
    EXPECT_TRUE(callback.lines.empty());
    stray.paramsId = id;
    EXPECT_TRUE(Read().IsEmpty());

    // A block without lines is never visited, so a stale id on it is not the page's to refuse.
    AddBlock({}).paramsId = 7;
    callback = {};
    EXPECT_TRUE(Read().IsEmpty());
    EXPECT_EQ(callback.lines.size(), 2u);
    EXPECT_EQ(RaisedError([&] { session->ReleaseParams(7, false); }), "ERR_DV_UNKNOWN_PARAMS_ID");
}

// A registration that fails on its user-patterns file keeps its use and what it made before; the equal one made once
// the file is there finds it and makes the rest, so the set outlives that one's release.
TEST_F(Session, AFailedRegistrationIsMadeWholeByTheNextEqualOne) {
    const CTemporaryFolder folder;
    params.userPatternsPath = folder.File("patterns");
    EXPECT_EQ(RaisedError([&] { session->RegisterParams(params); }), "ERR_FILE");
    std::ofstream{folder.File("patterns")};
    const int id = AddBlock({25}).paramsId;
    EXPECT_EQ(id, 1);
    session->ReleaseParams(id, false);
    EXPECT_TRUE(Read().IsEmpty());
    EXPECT_EQ(callback.lines.size(), 1u);
}

// With nobody to ask, a damaged user-patterns file is read as far as it can be, here its two records of three, as the
// third is cut; the page is read all the same, and the release names the file, so that the client fails the run.
// Damage in the first record cancels the registration.
TEST_F(Session, AUserPatternsFileReadInPartFailsItsRelease) {
    const Cvx::WarningSink sink = Cvx::SetWarningSink([](std::string_view) {});
    const CTemporaryFolder folder;
    std::ofstream{folder.File("sound")};
    std::ifstream whole(DRAVETH_SOURCE_DIR "/tests/fuzz/inputs/UserPatterns/sub-version-5", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(whole), {}};
    constexpr size_t RecordCountAt = 12;
    bytes[RecordCountAt] = 3;
    std::ofstream(folder.File("cut"), std::ios::binary) << bytes;
    params.userPatternsPath = DRAVETH_SOURCE_DIR "/tests/fuzz/inputs/UserPatterns/raster-beyond-a-sample";
    EXPECT_THROW(session->RegisterParams(params), Cvx::CUserException);
    for (const auto& [path, error] : {std::pair<std::string, std::string>(folder.File("sound"), ""),
                                      {folder.File("cut"), "ERR_DV_USER_PATTERN_NOT_RECOVERED"}}) {
        SCOPED_TRACE(path);
        params.userPatternsPath = path;
        blocks.clear();
        callback = {};
        const int id = AddBlock({25}).paramsId;
        EXPECT_TRUE(Read().IsEmpty());
        EXPECT_EQ(callback.lines.size(), 1u);
        EXPECT_EQ(RaisedError([&] { session->ReleaseParams(id, false); }), error);
    }
    Cvx::SetWarningSink(sink);
}

/// Counts how often training begins; it is never asked about a character.
struct CIdleDialog final : ITeachDialog {
    explicit CIdleDialog(int& opened) { ++opened; }
    void SetLettersFont(std::string_view, int) override {}
    void SetPatternsPath(std::string_view) override {}
    void Train(CTrainingResult&, std::span<CImageRecognizer* const>, int, bool) override { FAIL(); }
};

// In training, user patterns are opened for writing as their block is reached: those of a block without lines never
// are, so a file that has gone since it was read stops no page.
TEST_F(Session, TrainingOpensOnlyTheUserPatternsOfTheBlocksThatAreRead) {
    int dialogs = 0;
    SetTeachDialogFactory([&](auto&, WindowHandle) { return std::make_unique<CIdleDialog>(dialogs); });
    const CTemporaryFolder folder;
    const std::string trained = folder.File("trained"), gone = folder.File("gone");
    for (const std::string& path : {trained, gone})
        std::ofstream{path};
    params.flags = ParamsFlag::Train;
    params.userPatternsPath = trained;
    AddBlock({25});
    params.flags = {};
    params.userPatternsPath = gone;
    AddBlock({});
    std::filesystem::remove(gone);

    for (int page = 0; page < 2; ++page)
        EXPECT_NO_THROW(Read()) << page;
    EXPECT_EQ(dialogs, 1);
    session = nullptr;
    SetTeachDialogFactory({});
}

}  // namespace
}  // namespace Draveth::Testing
