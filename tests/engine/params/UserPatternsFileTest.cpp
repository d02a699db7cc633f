#include "engine/params/UserPatternsFile.h"

#include <gtest/gtest.h>

#include "classify/user/PatternFileFormat.h"
#include "platform/corvix/Archive.h"
#include "platform/corvix/File.h"
#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Testing {
namespace {

/// Its file is the mark of a user-patterns file and one letter, of which "o" is the old format of "n", "f" an old
/// format whose new form is "!", and "d" a file with damaged records, read as "n" without them. It fails after writing
/// "!".
struct CFakePatterns final : IUserPattern {
    char content = 0;
    bool hasLostRecords = false;

    void Serialize(Cvx::CArchive& archive) override {
        uint32_t magic = UserPatternFile::Magic;
        archive.Serialize(magic);
        archive.Serialize(content);
        CVX_ASSERT(content != '!');
        if (archive.IsLoading())
            hasLostRecords = content == 'd';
        if (content == 'o' || content == 'd')
            Teach('n');
        if (content == 'f')
            Teach('!');
    }
    bool Edit(WindowHandle, std::string_view, int) override { return false; }
    bool HasLostRecords() const override { return hasLostRecords; }
    void ForgetLostRecords() override { hasLostRecords = false; }
    void Teach(char letter) {
        content = letter;
        SetModified(true);
    }
};

std::string Stored(char letter) {
    return std::string("HCAC") + letter;
}

struct UserPatternsFile : testing::Test {
    CTemporaryFolder folder;
    std::string path = folder.File("patterns");
    CFakePatterns patterns;
    CUserPatternsFile file{path, patterns};
};

TEST_F(UserPatternsFile, SavesOnlyAfterTrainingAndNeverHalfway) {
    Cvx::WriteTextFile(path, "");
    file.Load(true);
    patterns.Teach('a');
    file.Save();
    EXPECT_EQ(Cvx::ReadTextFile(path), "");

    file.OpenForWriting();
    file.Save();
    EXPECT_EQ(Cvx::ReadTextFile(path), Stored('a'));
    EXPECT_FALSE(patterns.IsModified());

    // A save that fails raises its error, for the trainer to fail with, and the file keeps what it held.
    patterns.Teach('!');
    file.OpenForWriting();
    EXPECT_THROW(file.Save(), Cvx::CException);
    EXPECT_EQ(Cvx::ReadTextFile(path), Stored('a'));
    EXPECT_TRUE(patterns.IsModified());
}

TEST_F(UserPatternsFile, AnOldFormatIsRewrittenOnlyWhenTheUserSaysSo) {
    Cvx::WriteTextFile(path, Stored('o'));
    std::vector<std::string> warnings;
    const Cvx::WarningSink sink = Cvx::SetWarningSink([&](std::string_view text) { warnings.emplace_back(text); });
    file.Load(true);
    Cvx::SetWarningSink(sink);
    EXPECT_EQ(Cvx::ReadTextFile(path), Stored('o'));
    // Nobody is there to answer, so nothing is asked.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "The user-patterns file \"" + path + "\" was left as it was.");

    Cvx::SetMessageBoxHandler(
        [](std::string_view, Cvx::MessageButtons, Cvx::MessageIcon) { return Cvx::MessageAnswer::No; });
    file.Load(true);
    Cvx::SetMessageBoxHandler({});
    EXPECT_EQ(Cvx::ReadTextFile(path), Stored('n'));
}

TEST_F(UserPatternsFile, AFailedRewriteOfAnOldFormatIsOnlyAWarning) {
    // As in a folder that may not be written: the file keeps its older form, and the set is used as it was read.
    Cvx::WriteTextFile(path, Stored('f'));
    std::vector<std::string> warnings;
    const Cvx::WarningSink sink = Cvx::SetWarningSink([&](std::string_view text) { warnings.emplace_back(text); });
    Cvx::SetMessageBoxHandler(
        [](std::string_view, Cvx::MessageButtons, Cvx::MessageIcon) { return Cvx::MessageAnswer::No; });
    EXPECT_NO_THROW(file.Load(true));
    Cvx::SetMessageBoxHandler({});
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Cvx::ReadTextFile(path), Stored('f'));
    EXPECT_TRUE(patterns.IsModified());
    // Nor does the release try again and fail.
    EXPECT_NO_THROW(file.Save());
    Cvx::SetWarningSink(sink);
}

TEST_F(UserPatternsFile, AFileWithDamagedRecordsIsSavedOverOnlyWhenTheUserAgreesToLoseThem) {
    Cvx::WriteTextFile(path, Stored('d'));
    std::vector<std::string> warnings, questions;
    const Cvx::WarningSink sink = Cvx::SetWarningSink([&](std::string_view text) { warnings.emplace_back(text); });
    file.Load(true);
    patterns.Teach('a');
    // With nobody to ask, and when the user says no, the training is not saved and the file keeps what it held.
    for (const auto answer : {std::optional<Cvx::MessageAnswer>(), std::optional(Cvx::MessageAnswer::No)}) {
        warnings.clear();
        if (answer) {
            Cvx::SetMessageBoxHandler([&](std::string_view text, Cvx::MessageButtons, Cvx::MessageIcon) {
                questions.emplace_back(text);
                return *answer;
            });
        }
        file.OpenForWriting();
        file.Save();
        EXPECT_EQ(Cvx::ReadTextFile(path), Stored('d'));
        EXPECT_EQ(warnings, std::vector<std::string>{"The user-patterns file \"" + path + "\" was left as it was."});
    }
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("loses them for good"), std::string::npos) << questions[0];

    Cvx::SetMessageBoxHandler(
        [](std::string_view, Cvx::MessageButtons, Cvx::MessageIcon) { return Cvx::MessageAnswer::Yes; });
    file.OpenForWriting();
    file.Save();
    Cvx::SetMessageBoxHandler({});
    Cvx::SetWarningSink(sink);
    EXPECT_EQ(Cvx::ReadTextFile(path), Stored('a'));
    // What the file now holds is all there is, so later saves need no question.
    EXPECT_FALSE(patterns.HasLostRecords());
}

TEST_F(UserPatternsFile, ASecondTrainerIsToldThatTheFileIsInUse) {
    Cvx::WriteTextFile(path, Stored('a'));
    CFakePatterns otherPatterns;
    CUserPatternsFile other{path, otherPatterns};
    file.Load(true);
    other.Load(true);
    file.OpenForWriting();
    EXPECT_EQ(RaisedError([&] { other.OpenForWriting(); }), "ERR_DV_USER_PATTERN_IN_USE");

    // Once the first has saved, the second would still overwrite what it saved.
    patterns.Teach('b');
    file.Save();
    EXPECT_EQ(RaisedError([&] { other.OpenForWriting(); }), "ERR_DV_USER_PATTERN_CHANGED");
    otherPatterns.Teach('c');
    other.Save();
    EXPECT_EQ(Cvx::ReadTextFile(path), Stored('b'));

    // A trainer that reads the file as it is now may take it, and the first may take it again after its own save.
    CFakePatterns laterPatterns;
    CUserPatternsFile later{path, laterPatterns};
    later.Load(true);
    later.OpenForWriting();
    later.Save();
    file.OpenForWriting();
}

}  // namespace
}  // namespace Draveth::Testing
