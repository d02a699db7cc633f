#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <thread>

#include "platform/corvix/Archive.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Settings.h"
#include "platform/corvix/SharedFiles.h"
#include "platform/corvix/Text.h"
#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"

namespace Cvx {

using namespace Draveth::Testing;

TEST(Archive, RoundTripsAndRefusesEveryTruncation) {
    CArchive out = CArchive::ForStoring();
    for (int value : {0, 254, 255, -1})
        out.WriteSmallValue(value);
    out.Write<int16_t>(-2);
    out.WriteString(std::string(300, 'x'));
    out.WriteUnicodeString(u"Щ");

    const auto read = [&](size_t size) {
        CArchive in = CArchive::FromBytes({out.Bytes().begin(), out.Bytes().begin() + size});
        for (int value : {0, 254, 255, -1})
            EXPECT_EQ(in.ReadSmallValue(), value);
        EXPECT_EQ(in.Read<int16_t>(), -2);
        EXPECT_EQ(in.ReadString(), std::string(300, 'x'));
        EXPECT_EQ(in.ReadUnicodeString(), u"Щ");
    };
    for (size_t size = 0; size <= out.Bytes().size(); size++)
        EXPECT_EQ(RaisedError([&] { read(size); }), size < out.Bytes().size() ? "ERR_BAD_ARCHIVE" : "");
}

TEST(File, IsReplacedWholeOrNotAtAll) {
    const CTemporaryFolder folder;
    WriteTextFile(folder.File("a"), "old");
    WriteTextFile(folder.File("a"), "new");
    EXPECT_EQ(ReadTextFile(folder.File("a")), "new");

    std::filesystem::create_directory(folder.File("b"));
    EXPECT_EQ(RaisedError([&] { WriteTextFile(folder.File("b"), "text"); }), "ERR_NOT_A_REGULAR_FILE");
    EXPECT_EQ(RaisedError([&] { ReadFile(folder.File("c")); }), "ERR_FILE");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2) << "a temporary file is left";
}

// A save names the file it was given, with the reason, rather than put a regular file in the place of a link, a
// device or a pipe.
TEST(File, FollowsLinksAndWritesIntoDevicesAndPipes) {
    namespace fs = std::filesystem;
    const CTemporaryFolder folder;
    const auto raised = [](const std::string& path) {
        try {
            WriteTextFile(path, "text");
        } catch (const CException& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // A link that points at a file not made yet makes that file and stays a link.
    fs::create_symlink("made", folder.File("dangling"));
    EXPECT_EQ(raised(folder.File("dangling")), "");
    EXPECT_TRUE(fs::is_symlink(folder.File("dangling")));
    EXPECT_EQ(ReadTextFile(folder.File("made")), "text");

    fs::create_symlink("loop", folder.File("loop"));
    EXPECT_THAT(raised(folder.File("loop")), testing::HasSubstr("Too many levels of symbolic links"));
    EXPECT_TRUE(fs::is_symlink(folder.File("loop")));

    // Devices of our own, so that a save that replaced them would not take the system's.
    int made = 0;
    if (mknod(folder.File("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        fs::create_symlink("full", folder.File("to-full"));
        EXPECT_THAT(raised(folder.File("to-full")), testing::HasSubstr("No space left on device"));
        EXPECT_TRUE(fs::is_character_file(folder.File("full")) && fs::is_symlink(folder.File("to-full")));
        made += 2;
    }
    if (mknod(folder.File("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        EXPECT_EQ(raised(folder.File("null")), "");
        EXPECT_TRUE(fs::is_character_file(folder.File("null")));
        made++;
    }

    ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0600), 0);
    std::string piped;
    std::thread reader([&] { piped = ReadTextFile(folder.File("pipe")); });
    EXPECT_EQ(raised(folder.File("pipe")), "");
    reader.join();
    EXPECT_EQ(piped, "text");
    EXPECT_TRUE(fs::is_fifo(folder.File("pipe")));
    // Standard output that is a pipe is named through a link whose text names no file.
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    EXPECT_EQ(raised("/proc/self/fd/" + std::to_string(ends[1])), "");
    close(ends[1]);
    std::array<char, 8> received{};
    EXPECT_EQ(read(ends[0], received.data(), received.size()), 4);
    close(ends[0]);
    EXPECT_EQ(std::string(received.data(), 4), "text");

    fs::create_directory(folder.File("folder"));
    EXPECT_THAT(raised(folder.File("folder")), testing::HasSubstr("it is a folder"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 5 + made) << "a temporary file is left";
}

TEST(File, TakesTheTemporariesOfDeadSavesAlongOnly) {
    // A child that has ended and been reaped owns nothing any more.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const CTemporaryFolder folder;
    const std::string pid = std::to_string(gone), dead = "a." + pid + ".0.tmp";
    // A process numbered as the dead writer was: a serial it has not reached yet is not its own.
    const std::string reused = "a." + std::to_string(getpid()) + ".4294967295.tmp";
    const std::string live = "a." + std::to_string(getppid()) + ".3.tmp";
    // Those of a live process, of another file, and names that only look like temporaries.
    const std::vector<std::string> kept = {
        "a", live, "b." + pid + ".0.tmp", "a.tmp", "a." + pid + ".x.tmp", "a." + pid + "..tmp", "a.0.0.tmp"};
    for (const std::string& name : kept)
        WriteTextFile(folder.File(name), "kept");
    WriteTextFile(folder.File(dead), "stale");
    WriteTextFile(folder.File(reused), "stale");

    WriteTextFile(folder.File("a"), "new");
    EXPECT_FALSE(std::filesystem::exists(folder.File(dead)));
    EXPECT_FALSE(std::filesystem::exists(folder.File(reused)));
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder.File(name))) << name;
}

TEST(Settings, FollowFileOverridesAndReset) {
    const CSetup<bool> flag{"Draveth\\Test", "Flag", true};
    const CSetup<int> number{"Draveth\\Test", "Number", 7};
    const CTemporaryFolder folder;
    WriteTextFile(folder.File("settings.ini"), "; note\r\n[draveth\\test]\r\nflag = off\r\nNumber=12x\r\n");
    LoadSettings(folder.File("settings.ini"));
    EXPECT_FALSE(flag);
    EXPECT_EQ(number, 7);

    EXPECT_TRUE(OverrideSetting("Draveth\\Test\\Number=0x10"));
    EXPECT_FALSE(OverrideSetting("Number=3"));
    EXPECT_EQ(number, 16);
    ResetSettings();
    EXPECT_TRUE(flag);
}

TEST(SharedFiles, FolderIsTakenRelativeToTheDataFolder) {
    const CTemporaryFolder folder;
    const std::string previous = GetDataFolder();
    SetDataFolder(folder.Path());
    const auto sharedFolder = [](std::string_view key) {
        return std::filesystem::path(GetSharedFilesFolder(key, "fallback")).lexically_normal().string();
    };
    EXPECT_EQ(sharedFolder("StandardPatterns"), folder.File("fallback")) << "no configuration file";

    WriteTextFile(folder.File("SharedFiles.ini"),
                  "[Folders]\r\nStandardPatterns=patterns\r\nAbsolute=/opt/patterns\r\nHere=\r\n");
    EXPECT_EQ(sharedFolder("StandardPatterns"), folder.File("patterns"));
    EXPECT_EQ(sharedFolder("Absolute"), "/opt/patterns");
    EXPECT_EQ(sharedFolder("Here"), folder.Path() + "/");
    EXPECT_EQ(sharedFolder("Missing"), folder.File("fallback"));

    // The file is read once, but a new version of it is noticed.
    WriteTextFile(folder.File("SharedFiles.ini"), "[Folders]\r\nStandardPatterns=elsewhere\r\n");
    EXPECT_EQ(sharedFolder("StandardPatterns"), folder.File("elsewhere"));
    std::filesystem::remove(folder.File("SharedFiles.ini"));
    EXPECT_EQ(sharedFolder("StandardPatterns"), folder.File("fallback"));
    SetDataFolder(previous);
}

TEST(Text, ConvertsBetweenEncodings) {
    EXPECT_EQ(ToUtf16("aЁ€😀"), u"aЁ€😀");
    EXPECT_EQ(ToUtf8(u"aЁ€😀"), "aЁ€😀");
    EXPECT_EQ(ToUtf16("\xE0\x80\x80|\xD0"), u"\uFFFD|\uFFFD");
    EXPECT_EQ(ToCodePage1251(u"АяЁ№"), "\xC0\xFF\xA8\xB9");
    EXPECT_EQ(FromCodePage1251("\xC0\xFF\xA8\xB9"), u"АяЁ№");
    EXPECT_FALSE(ToCodePage1251(u"é"));
}

}  // namespace Cvx
