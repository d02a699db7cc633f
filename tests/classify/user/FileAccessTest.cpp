#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "classify/user/PatternFileAccess.h"
#include "platform/corvix/File.h"
#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Testing {
namespace {

std::string Read(const std::string& path) {
    CPatternFileState state;
    return RaisedError([&] { ReadPatternFile(path, state); });
}

// What is no user-patterns file is refused from its first bytes, and an endless one at the limit, so that neither
// fills the memory; a file is read whole, however large.
TEST(PatternFileAccess, ReadsOnlyWhatBeginsAsPatternsAndUpToTheLimit) {
    const CTemporaryFolder folder;
    const std::string empty = folder.File("empty"), sound = folder.File("sound"), large = folder.File("large");
    const std::string largeOther = folder.File("large-other");
    Cvx::WriteTextFile(empty, "");
    Cvx::WriteTextFile(sound, "HCAC and the rest");
    Cvx::WriteTextFile(large, "HCAC");
    Cvx::WriteTextFile(largeOther, "HCAX");
    ASSERT_EQ(truncate(large.c_str(), MostEndlessInputBytes + 1), 0);
    ASSERT_EQ(truncate(largeOther.c_str(), MostEndlessInputBytes + 1), 0);
    CPatternFileState state;
    EXPECT_EQ(ReadPatternFile(empty, state).Remaining(), 0u);
    EXPECT_EQ(ReadPatternFile(sound, state).Remaining(), 17u);
    EXPECT_EQ(state.size, 17);
    for (const auto& [path, error] :
         {std::pair<std::string, std::string>{"/dev/zero", "ERR_DV_USER_PATTERN_IS_CORRUPTED"},
          {"/dev/full", "ERR_DV_USER_PATTERN_IS_CORRUPTED"},
          {largeOther, "ERR_DV_USER_PATTERN_IS_CORRUPTED"}}) {
        EXPECT_EQ(Read(path), error) << path;
    }
    EXPECT_EQ(ReadPatternFile(large, state).Remaining(), static_cast<size_t>(MostEndlessInputBytes + 1));

    // A pipe that goes on after a sound beginning has no size to refuse it by.
    // The reader leaves before the writer has done, which would otherwise end the test.
    signal(SIGPIPE, SIG_IGN);
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::thread writer([&] {
        const int end = open(pipe.c_str(), O_WRONLY);
        const std::vector<uint8_t> chunk(1 << 16, 'y');
        std::ignore = write(end, "HCAC", 4);
        while (write(end, chunk.data(), chunk.size()) > 0) {
        }
        close(end);
    });
    EXPECT_EQ(Read(pipe), "ERR_DV_USER_PATTERN_TOO_LARGE");
    writer.join();
}

}  // namespace
}  // namespace Draveth::Testing
