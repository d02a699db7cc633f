/*
 * Checks how the manifest reader turns the sections of shapes.txt into shapes, and how it refuses
 * a bad count. Each test passes the text of shapes.txt to the fixture's Read, which writes it to a
 * temporary folder and parses that folder. GoogleTest builds a new fixture for each test, so no
 * files carry over between tests.
 */
#include "samples/Manifest.h"

#include <gtest/gtest.h>

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Patterns {

namespace {

class TrainingManifest : public testing::Test {
protected:
    Testing::CTemporaryFolder folder;

    CManifest Read(const std::string& shapes) {
        // Left empty, so that the outcome turns on shapes.txt alone.
        Cvx::WriteTextFile(folder.File("fonts.txt"), "");
        Cvx::WriteTextFile(folder.File("shapes.txt"), shapes);
        return CManifest::Read(folder.Path());
    }
};

TEST_F(TrainingManifest, ReadsTheCountsOfEachSection) {
    const CManifest manifest =
        Read("# counts\n[latin prototypes=3 samples=12]\na b\n\n[hebrew samples=2 junk]\nש@0-40\n");
    // The line "a b" gives two shapes and the junk section a third, so index 1 is b with the latin
    // counts. The junk section is accepted without prototypes=.
    ASSERT_EQ(manifest.shapes.size(), 3u);
    EXPECT_EQ(manifest.shapes[1].prototypes, 3);
    EXPECT_EQ(manifest.shapes[1].samples, 12);
    EXPECT_TRUE(manifest.shapes[2].isJunk);
    EXPECT_EQ(manifest.shapes[2].samples, 2);
}

// A count that no training can use is named with its file, its line and its field, rather than left to the clustering
// or to the standard library's conversion.
TEST_F(TrainingManifest, NamesACountThatNoTrainingCanUse) {
    // Junk may leave prototypes= out but not set it to 0; 99999999999 overflows a 32-bit int, and
    // 4x starts with a valid number.
    const struct {
        std::string section;
        std::string named;
    } cases[] = {
        {"[latin prototypes=0 samples=4]", "\"prototypes=0\""},
        {"[latin prototypes=-3 samples=4]", "\"prototypes=-3\""},
        {"[latin prototypes=2 samples=0]", "\"samples=0\""},
        {"[latin prototypes=2 samples=-1]", "\"samples=-1\""},
        {"[latin samples=2 prototypes=0 junk]", "\"prototypes=0\""},
        {"[latin prototypes=x samples=4]", "\"prototypes=x\""},
        {"[latin prototypes=2 samples=]", "\"samples=\""},
        {"[latin prototypes=99999999999 samples=4]", "\"prototypes=99999999999\""},
        {"[latin prototypes=4x samples=4]", "\"prototypes=4x\""},
        {"[latin samples=4]", "no prototypes="},
    };
    for (const auto& [section, named] : cases) {
        SCOPED_TRACE(section);
        try {
            Read("# a comment\n\n[latin prototypes=1 samples=1]\na\n" + section + "\nb\n");
            ADD_FAILURE() << "read";
        } catch (const Cvx::CCheckException& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find('"' + folder.File("shapes.txt") + "\", line 5:"), std::string::npos) << text;
            EXPECT_NE(text.find(named), std::string::npos) << text;
        }
    }
}

}  // namespace

}  // namespace Draveth::Patterns
