#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "image/store/MappedBase.h"
#include "platform/corvix/Archive.h"
#include "platform/corvix/File.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Testing {
namespace {

using Bytes = std::vector<uint8_t>;

/// Kills a process that writes the file at moments spread over the writing, and expects to find after each kill either
/// the old file or the whole new one.
void KillWhileWriting(const std::string& path, const std::function<void()>& write) {
    const Bytes old(1000, 7);
    const auto started = std::chrono::steady_clock::now();
    write();
    const auto took = std::chrono::steady_clock::now() - started;
    const Bytes written = Cvx::ReadFile(path);
    int oldOnes = 0, newOnes = 0;
    for (int trial = 0; trial < 20; trial++) {
        Cvx::WriteFile(path, old);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            write();
            _exit(0);
        }
        usleep(
            static_cast<useconds_t>(std::chrono::duration_cast<std::chrono::microseconds>(took).count() * trial / 6));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const Bytes found = Cvx::ReadFile(path);
        ASSERT_TRUE(found == old || found == written) << trial << ": " << found.size() << " bytes";
        (found == old ? oldOnes : newOnes)++;
    }
    // Otherwise the kills all fell before or after the writing, and showed nothing.
    EXPECT_GT(oldOnes, 0);
    EXPECT_GT(newOnes, 0);
}

// User patterns are stored as an archive, and trigrams in a mapped base.
TEST(InterruptedWrite, LeavesTheOldFileOrTheNewOne) {
    const CTemporaryFolder folder;
    const std::string path = folder.File("file");
    KillWhileWriting(path, [&] {
        Cvx::CArchive archive = Cvx::CArchive::ForStoring(path);
        for (int32_t i = 0; i < 2'000'000; i++)
            archive.Write<int32_t>(i);
        archive.SaveToFile(path);
    });
    KillWhileWriting(path, [&] {
        CMappedBase base(path, BaseOpenMode::CreateAlways, false);
        BlockOffset previous = 0;
        for (uint32_t block = 0; block < 8; block++) {
            const BlockOffset offset = base.Allocate(1 << 20);
            const auto words = base.GetMutableArray<CFileUInt32>(offset, (1 << 20) / 4);
            std::ranges::fill(words, previous + block);
            previous = offset;
        }
        base.SetRoot(previous);
    });
}

}  // namespace
}  // namespace Draveth::Testing
