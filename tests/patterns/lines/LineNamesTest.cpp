#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/corvix/File.h"
#include "samples/PrintedLines.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Patterns {
namespace {

// A line without a name could not be kept in the letters file, and is named and skipped; the name of a line that is
// read reaches the report only as a terminal shows it without obeying it.
TEST(LineNames, ALineWithoutANameIsRefusedAndNamesReachTheReportSafely) {
    const Testing::CTemporaryFolder folder;
    std::filesystem::create_directories(folder.File("cheques"));
    for (const std::string line : {"", "clear\x1B[2Jscreen"}) {
        std::filesystem::copy_file(DRAVETH_SOURCE_DIR "/tests/client/cheques/signs-above-the-base.png",
                                   folder.File("cheques/" + line + ".png"));
        Cvx::WriteTextFile(folder.File("cheques/" + line + ".gt.txt"), "⑆031300465⑆⑈0238⑉0145⑈1172⑇0000120000⑇\n");
    }
    const CFontType& e13b = *std::ranges::find(TrainedFontTypes(), "E13B", &CFontType::name);
    std::ostringstream log, report;
    CPrintedLineCutter cutter(folder.Path(), {});
    EXPECT_FALSE(cutter.Cut(e13b, log, report).empty());
    EXPECT_EQ(cutter.SkippedLines(), 1);
    EXPECT_THAT(log.str(), testing::HasSubstr("cheques/.gt.txt\" gives its line no name"));
    EXPECT_THAT(report.str(), testing::HasSubstr("clear\\x1B[2Jscreen"));
    EXPECT_THAT(report.str(), testing::Not(testing::HasSubstr("\x1B")));
}

}  // namespace
}  // namespace Draveth::Patterns
