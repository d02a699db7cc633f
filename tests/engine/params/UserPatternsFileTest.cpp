#include "engine/params/UserPatternsFile.h"

#include <gtest/gtest.h>

#include "platform/corvix/Archive.h"
#include "platform/corvix/File.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Testing {
namespace {

/// Its file is one letter, of which "o" is the old format of "n". It fails after writing "!".
struct CFakePatterns final : IUserPattern {
    char content = 0;

    void Serialize(Cvx::CArchive& archive) override {
        archive.Serialize(content);
        CVX_ASSERT(content != '!');
        if (content == 'o')
            Teach('n');
    }
    bool Edit(WindowHandle, std::string_view, int) override { return false; }
    void Teach(char letter) {
        content = letter;
        SetModified(true);
    }
};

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
    EXPECT_EQ(Cvx::ReadTextFile(path), "a");
    EXPECT_FALSE(patterns.IsModified());

    patterns.Teach('!');
    file.OpenForWriting();
    EXPECT_THROW(file.Save(), Cvx::CException);
    EXPECT_EQ(Cvx::ReadTextFile(path), "a");
}

TEST_F(UserPatternsFile, AnOldFormatIsRewrittenOnlyWhenTheUserSaysSo) {
    Cvx::WriteTextFile(path, "o");
    std::vector<std::string> warnings;
    const Cvx::WarningSink sink = Cvx::SetWarningSink([&](std::string_view text) { warnings.emplace_back(text); });
    file.Load(true);
    Cvx::SetWarningSink(sink);
    EXPECT_EQ(Cvx::ReadTextFile(path), "o");
    // Nobody is there to answer, so nothing is asked.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "The user-patterns file \"" + path + "\" was left as it was.");

    Cvx::SetMessageBoxHandler([](std::string_view, Cvx::MessageButtons) { return Cvx::MessageAnswer::No; });
    file.Load(true);
    Cvx::SetMessageBoxHandler({});
    EXPECT_EQ(Cvx::ReadTextFile(path), "n");
}

}  // namespace
}  // namespace Draveth::Testing
