#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/corvix/Archive.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Settings.h"
#include "platform/corvix/SharedFiles.h"
#include "platform/corvix/Text.h"
#include "support/RaisedError.h"
#include "support/RefusedCall.h"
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

// A device without end is read up to the limit, and takes no more room than that: grown by doubling, it took up to
// twice as much.
TEST(File, ReadsADeviceWithoutEndOnlyUpToTheLimit) {
    const int file = open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    for (const size_t limit : {size_t{5}, size_t{200001}, size_t{(1 << 20) + 1}}) {
        std::vector<uint8_t> bytes;
        ReadUpTo(file, "/dev/zero", bytes, limit);
        EXPECT_EQ(bytes.size(), limit);
        EXPECT_EQ(bytes.capacity(), limit);
    }
    close(file);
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
    // Under a dead writer's name, what no save makes is someone else's: a pipe, a folder, a link to a file.
    const std::string pipe = "a." + pid + ".1.tmp", made = "a." + pid + ".2.tmp", link = "a." + pid + ".3.tmp";
    ASSERT_EQ(mkfifo(folder.File(pipe).c_str(), 0600), 0);
    std::filesystem::create_directory(folder.File(made));
    std::filesystem::create_symlink("a.tmp", folder.File(link));
    // Earlier versions never gave a temporary away, so another user's file of the name is that user's.
    const std::string others = "a." + pid + ".4.tmp";
    WriteTextFile(folder.File(others), "another user's");
    const bool isRoot = geteuid() == 0;
    if (isRoot) {
        ASSERT_EQ(chown(folder.File(others).c_str(), 65534, 65534), 0);
    }

    WriteTextFile(folder.File("a"), "new");
    EXPECT_FALSE(std::filesystem::exists(folder.File(dead)));
    EXPECT_FALSE(std::filesystem::exists(folder.File(reused)));
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder.File(name))) << name;
    EXPECT_TRUE(std::filesystem::is_fifo(folder.File(pipe)));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File(made)));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File(link)));
    EXPECT_EQ(ReadTextFile(folder.File("a.tmp")), "kept");
    EXPECT_EQ(std::filesystem::exists(folder.File(others)), isRoot);
}

// A name of one of the process's own descriptors is written through it, where it stands, and the file that it holds
// open is neither replaced nor cut: also when it is reached through a link, or when it has been deleted.
TEST(File, WritesThroughItsOwnDescriptorsWhereTheyStand) {
    namespace fs = std::filesystem;
    const CTemporaryFolder folder;
    struct CCase {
        std::string name;
        int flags;
        std::string (*path)(int descriptor, const std::string& folder);
        bool deleted;
        std::string expected;
    };
    const auto proc = [](int descriptor, const std::string&) { return "/proc/self/fd/" + std::to_string(descriptor); };
    const auto dev = [](int descriptor, const std::string&) { return "/dev/fd/" + std::to_string(descriptor); };
    const auto linked = [](int descriptor, const std::string& folder) {
        const std::string link = folder + "/to-descriptor";
        fs::remove(link);
        fs::create_symlink("/dev/fd/" + std::to_string(descriptor), link);
        return link;
    };
    const std::vector<CCase> cases = {
        {"appended", O_RDWR | O_APPEND, proc, false, "kept before\nFIRST\ntext"},
        {"at its place", O_RDWR | O_TRUNC, dev, false, "FIRST\ntext"},
        {"through a link", O_RDWR | O_APPEND, linked, false, "kept before\nFIRST\ntext"},
        {"deleted", O_RDWR | O_APPEND, proc, true, "kept before\nFIRST\ntext"},
    };
    for (const CCase& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string log = folder.File("log");
        WriteTextFile(log, "kept before\n");
        const int descriptor = open(log.c_str(), each.flags | O_CLOEXEC);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(write(descriptor, "FIRST\n", 6), 6);
        if (each.deleted)
            fs::remove(log);
        EXPECT_EQ(RaisedError([&] { WriteTextFile(each.path(descriptor, folder.Path()), "text"); }), "");
        std::array<char, 64> read{};
        const ssize_t got = pread(descriptor, read.data(), read.size(), 0);
        EXPECT_EQ(std::string(read.data(), std::max<ssize_t>(got, 0)), each.expected);
        EXPECT_EQ(fs::exists(log), !each.deleted);
        close(descriptor);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            EXPECT_THAT(entry.path().filename().native(), testing::AnyOf("log", "to-descriptor"));
        fs::remove(log);
    }
    // A pipe set not to wait, as some parents hand it down, takes more than it holds at once.
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe2(ends.data(), O_NONBLOCK | O_CLOEXEC), 0);
    const std::string many(1 << 20, 'x');
    std::string got;
    std::thread reader([&] {
        std::array<char, 4096> chunk{};
        for (ssize_t size; (size = read(ends[0], chunk.data(), chunk.size())) != 0;)
            if (size > 0)
                got.append(chunk.data(), size);
            else
                usleep(1000);
    });
    EXPECT_EQ(RaisedError([&] { WriteTextFile("/proc/self/fd/" + std::to_string(ends[1]), many); }), "");
    close(ends[1]);
    reader.join();
    close(ends[0]);
    EXPECT_EQ(got.size(), many.size());
    // A descriptor that is not open is named, and no file is made for it.
    EXPECT_EQ(RaisedError([&] { WriteTextFile("/dev/fd/999", "text"); }), "ERR_FILE");
    // One open on a folder, or open to read only, is named as such; "01" is no name of the system's for descriptor 1.
    const int onFolder = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_EQ(RaisedError([&] { WriteTextFile("/dev/fd/" + std::to_string(onFolder), "text"); }),
              "ERR_NOT_A_REGULAR_FILE");
    close(onFolder);
    WriteTextFile(folder.File("read"), "kept");
    const int reading = open(folder.File("read").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_LT(reading, 10);
    EXPECT_EQ(RaisedError([&] { WriteTextFile("/dev/fd/" + std::to_string(reading), "text"); }),
              "ERR_DESCRIPTOR_NOT_WRITABLE");
    const int writing = open(folder.File("read").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_LT(writing, 10);
    EXPECT_NE(RaisedError([&] { WriteTextFile("/proc/self/fd/0" + std::to_string(writing), "text"); }), "");
    close(writing);
    close(reading);
    EXPECT_EQ(ReadTextFile(folder.File("read")), "kept");
}

/// A child process that makes ready, says how that went by one letter, and waits; when it is released it finishes
/// and ends.
class CChild {
public:
    CChild(const std::function<char()>& makeReady, const std::function<bool()>& finish) {
        std::array<int, 2> ready{}, release{};
        EXPECT_EQ(pipe(ready.data()), 0);
        EXPECT_EQ(pipe(release.data()), 0);
        process = fork();
        if (process == 0) {
            close(release[1]);
            const char readiness = makeReady();
            char done = 0;
            if (write(ready[1], &readiness, 1) != 1 || read(release[0], &done, 1) < 0 || !finish())
                _exit(4);
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        EXPECT_EQ(read(ready[0], &readiness, 1), 1);
        close(ready[0]);
        releaser = release[1];
    }
    CChild(const CChild&) = delete;
    CChild& operator=(const CChild&) = delete;
    ~CChild() { Release(); }

    std::string Proc() const { return "/proc/" + std::to_string(process); }
    char Readiness() const { return readiness; }
    void Release() {
        if (releaser < 0)
            return;
        close(std::exchange(releaser, -1));
        int status = 0;
        waitpid(process, &status, 0);
        EXPECT_EQ(status, 0);
    }

private:
    pid_t process = -1;
    int releaser = -1;
    char readiness = 0;
};

// Another process's descriptor, the usual way to a container's log, is written where the system's link leads, at the
// end: never renamed over, and a deleted file gets no new one named after the link's text.
TEST(File, WritesThroughAnotherProcesssDescriptorsAtTheirEnd) {
    namespace fs = std::filesystem;
    const CTemporaryFolder folder;
    const std::string log = folder.File("log");
    // The child holds the log open to append, has written FIRST there and deleted it if asked; it writes LAST after.
    // Its number is far above those the child's own pipes take, which depend on what the test was started with.
    constexpr int Descriptor = 100;
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "in place");
        WriteTextFile(log, "kept before\n");
        CChild holder(
            [&] {
                const int file = open(log.c_str(), O_WRONLY | O_APPEND);
                const bool held =
                    fcntl(Descriptor, F_GETFD) < 0 && dup2(file, Descriptor) == Descriptor && close(file) == 0;
                return held && write(Descriptor, "FIRST\n", 6) == 6 && (!deleted || unlink(log.c_str()) == 0) ? 'h'
                                                                                                              : 'n';
            },
            [] { return write(Descriptor, "LAST\n", 5) == 5; });
        ASSERT_EQ(holder.Readiness(), 'h');
        const std::string descriptor = holder.Proc() + "/fd/" + std::to_string(Descriptor);
        const fs::path link = folder.File("to-log");
        fs::remove(link);
        fs::create_symlink(descriptor, link);
        EXPECT_EQ(RaisedError([&] { WriteTextFile(descriptor, "text\n"); }), "");
        EXPECT_EQ(RaisedError([&] { WriteTextFile(link, "more\n"); }), "");
        // What the file holds, read through the child's descriptor, which a deleted file still has.
        const std::string before = ReadTextFile(descriptor);
        holder.Release();
        EXPECT_EQ(before, "kept before\nFIRST\ntext\nmore\n");
        if (!deleted) {
            EXPECT_EQ(ReadTextFile(log), "kept before\nFIRST\ntext\nmore\nLAST\n");
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            EXPECT_THAT(entry.path().filename().native(), testing::AnyOf("log", "to-log"));
        EXPECT_EQ(fs::exists(log), !deleted);
    }
}

// A path through another process's root or working folder is the folder that process sees, which may be of another
// mount: the save lands there, not at the same path in this process's view.
TEST(File, SavesThroughAnotherProcesssRootAndFolderWhereTheyLead) {
    namespace fs = std::filesystem;
    const CTemporaryFolder folder;
    const std::string shared = folder.File("shared");
    fs::create_directory(shared);
    WriteTextFile(shared + "/out.words", "this view's");
    // A mount of the child's own over the folder, which this process does not see.
    CChild child(
        [&] {
            const bool mounted = unshare(CLONE_NEWNS) == 0 &&
                                 mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                 mount("none", shared.c_str(), "tmpfs", 0, nullptr) == 0 && chdir(shared.c_str()) == 0;
            return mounted ? 'm' : 'n';
        },
        [] { return true; });
    if (child.Readiness() != 'm')
        GTEST_SKIP() << "no mount namespace may be made here";
    EXPECT_EQ(RaisedError([&] { WriteTextFile(child.Proc() + "/root" + shared + "/out.words", "the child's"); }), "");
    EXPECT_EQ(RaisedError([&] { WriteTextFile(child.Proc() + "/cwd/other.words", "the child's too"); }), "");
    EXPECT_EQ(ReadTextFile(child.Proc() + "/root" + shared + "/out.words"), "the child's");
    EXPECT_EQ(ReadTextFile(child.Proc() + "/cwd/other.words"), "the child's too");
    child.Release();
    EXPECT_EQ(ReadTextFile(shared + "/out.words"), "this view's");
    EXPECT_FALSE(fs::exists(shared + "/other.words"));
}

// A relative name is saved in the working folder as it stands, also where its absolute path is longer than any path
// the system takes.
TEST(File, SavesInAFolderDeeperThanTheLongestPath) {
    const CTemporaryFolder folder;
    EXPECT_EXIT(
        {
            const std::string step(200, 'd');
            if (chdir(folder.Path().c_str()) != 0)
                _exit(2);
            int depth = 0;
            for (; depth * (step.size() + 1) < 2 * PATH_MAX; depth++)
                if (mkdir(step.c_str(), 0755) != 0 || chdir(step.c_str()) != 0)
                    _exit(3);
            WriteTextFile("out.words", "old");
            const bool saved =
                RaisedError([] { WriteTextFile("out.words", "deep"); }).empty() && ReadTextFile("out.words") == "deep";
            // Taken down step by step, as no path reaches the bottom.
            if (unlink("out.words") != 0)
                _exit(4);
            for (; depth > 0; depth--)
                if (chdir("..") != 0 || rmdir(step.c_str()) != 0)
                    _exit(5);
            _exit(saved ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// What takes the file's place while its temporary is written, a device or a pipe, is left there and named; a
// regular file that does, or one made where there was none, is replaced as any other.
TEST(File, WhatTakesTheFilesPlaceDuringTheSaveIsNotReplaced) {
    namespace fs = std::filesystem;
    const CTemporaryFolder folder;
    struct CCase {
        std::string name;
        bool existed;
        std::function<void(const std::string&)> replace;
        std::string error;
    };
    const std::vector<CCase> cases = {
        {"a pipe for a file", true, [](const std::string& path) { fs::remove(path), mkfifo(path.c_str(), 0600); },
         "ERR_OUTPUT_REPLACED_WHILE_SAVING"},
        {"a pipe where there was nothing", false, [](const std::string& path) { mkfifo(path.c_str(), 0600); },
         "ERR_OUTPUT_REPLACED_WHILE_SAVING"},
        {"a folder for a file", true, [](const std::string& path) { fs::remove(path), fs::create_directory(path); },
         "ERR_OUTPUT_REPLACED_WHILE_SAVING"},
        {"a file for a file", true, [](const std::string& path) { fs::remove(path), WriteTextFile(path, "other"); },
         ""},
        {"a file made meanwhile", false, [](const std::string& path) { WriteTextFile(path, "other"); }, ""},
        {"a file removed meanwhile", true, [](const std::string& path) { fs::remove(path); }, ""},
    };
    for (const CCase& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string path = folder.File("out");
        fs::remove_all(path);
        if (each.existed)
            WriteTextFile(path, "old");
        SetBeforeReplacing([&](const std::string&) {
            SetBeforeReplacing({});
            each.replace(path);
        });
        EXPECT_EQ(RaisedError([&] { WriteTextFile(path, "new"); }), each.error);
        SetBeforeReplacing({});
        if (each.error.empty())
            EXPECT_EQ(ReadTextFile(path), "new");
        else
            EXPECT_FALSE(fs::is_regular_file(path));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "a temporary file is left";
    }
    if (geteuid() == 0) {
        // A device node, as the system's are.
        const std::string path = folder.File("device");
        WriteTextFile(path, "old");
        SetBeforeReplacing([&](const std::string&) {
            fs::remove(path);
            mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3));
        });
        EXPECT_EQ(RaisedError([&] { WriteTextFile(path, "new"); }), "ERR_OUTPUT_REPLACED_WHILE_SAVING");
        SetBeforeReplacing({});
        EXPECT_TRUE(fs::is_character_file(path));
    }
}

// A save whose rename may not have reached the disk, as its folder could not be synced, is named as such, not taken
// for a save that is sure; the file is in place, and no temporary is left.
TEST(File, ARenameThatCannotReachTheDiskIsNamed) {
    namespace fs = std::filesystem;
    const CTemporaryFolder folder;
    const std::string path = folder.File("out"), temporary = folder.File("out.part");
    WriteTextFile(path, "old");
    const std::string saved = InChildProcess([&] {
        SetBeforeReplacing([](const std::string&) { RefuseCall(SYS_fsync); });
        return RaisedError([&] { WriteTextFile(path, "new"); });
    });
    EXPECT_EQ(saved, "ERR_FOLDER_NOT_SYNCED");
    EXPECT_EQ(ReadTextFile(path), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "a temporary file is left";
    WriteTextFile(temporary, "put");
    const std::string put = InChildProcess([&] {
        RefuseCall(SYS_fsync);
        // The caller is left no name to remove by path, which no longer names the file.
        std::string placed = temporary;
        const std::string error = RaisedError([&] { PutTemporaryInPlace(placed, path, path); });
        return error + (placed.empty() ? "" : " named");
    });
    EXPECT_EQ(put, "ERR_FOLDER_NOT_SYNCED");
    EXPECT_EQ(ReadTextFile(path), "put");
    EXPECT_FALSE(fs::exists(temporary));
}

// A name as long as a folder may hold, in a path as long as the system takes, can be saved; a temporary name already
// taken is passed over; a folder that may not be written is named as the reason, and one that may only be written is
// saved in.
TEST(File, SavesUnderNamesOfAnyLengthAndNamesAFolderItMayNotWrite) {
    namespace fs = std::filesystem;
    const CTemporaryFolder folder;
    for (const size_t length : {size_t{245}, size_t{250}, size_t{255}}) {
        const std::string path = folder.File(std::string(length, 'n'));
        WriteTextFile(path, "old");
        WriteTextFile(path, "new");
        EXPECT_EQ(ReadTextFile(path), "new") << length;
        fs::remove(path);
    }
    // Folders deep enough that the path comes within a few bytes of the limit.
    std::string deep = folder.Path();
    while (deep.size() + 101 + 1 + 150 <= PATH_MAX - 3) {
        deep += "/" + std::string(100, 'd');
        fs::create_directory(deep);
    }
    const std::string last = deep + "/" + std::string(PATH_MAX - 3 - deep.size(), 'f');
    ASSERT_EQ(last.size(), size_t{PATH_MAX - 2});
    WriteTextFile(last, "near the limit");
    EXPECT_EQ(ReadTextFile(last), "near the limit");
    EXPECT_EQ(std::distance(fs::directory_iterator(deep), {}), 1) << "a temporary file is left";

    // Root may write anywhere, so the save is made by a user who may not.
    const std::string sealed = folder.File("sealed");
    fs::create_directory(sealed);
    ASSERT_EQ(chmod(sealed.c_str(), geteuid() == 0 ? 0755 : 0555), 0);
    // A folder that may be written but not listed, as a drop box, takes the file.
    const std::string dropBox = folder.File("drop-box");
    fs::create_directory(dropBox);
    ASSERT_EQ(chmod(dropBox.c_str(), geteuid() == 0 ? 0333 : 0300), 0);
    ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(2);
            if (!RaisedError([&] { WriteTextFile(dropBox + "/file", "text"); }).empty())
                _exit(4);
            try {
                WriteTextFile(sealed + "/file", "text");
            } catch (const CCheckException& error) {
                const bool named = error.Is(ERR_FOLDER_NOT_WRITABLE) &&
                                   std::string(error.what()).find("the folder \"" + sealed + "\" may not be written") !=
                                       std::string::npos;
                _exit(named ? 0 : 1);
            }
            _exit(3);
        },
        testing::ExitedWithCode(0), "");
}

// A temporary of a save that is still writing, in this container or another whose process numbers this one cannot
// see, is kept; one that nobody holds any more is a killed save's, and goes, unless it is another user's, in a folder
// that users share.
TEST(File, KeepsTheTemporariesOfLiveSavesWhateverTheirProcess) {
    namespace fs = std::filesystem;
    const CTemporaryFolder folder;
    const std::string live = folder.File(".draveth-aaaaaaaaaaaa.tmp"), dead = folder.File(".draveth-bbbbbbbbbbbb.tmp");
    const std::string other = folder.File(".draveth-short.tmp"), others = folder.File(".draveth-cccccccccccc.tmp");
    // Made by hand: a save would take the others along.
    for (const std::string& name : {live, dead, other, others})
        close(open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    const bool isRoot = geteuid() == 0;
    if (isRoot) {
        ASSERT_EQ(chmod(folder.Path().c_str(), 02777), 0);
        ASSERT_EQ(chown(others.c_str(), 65534, 65534), 0);
    }
    const int held = open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    WriteTextFile(folder.File("a"), "new");
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_EQ(fs::exists(others), isRoot);
    close(held);

    // Saves at once, from many threads, each under a temporary of its own.
    std::vector<std::thread> savers;
    std::atomic<int> failed = 0;
    for (int saver = 0; saver < 8; saver++)
        savers.emplace_back([&, saver] {
            for (int round = 0; round < 20; round++)
                failed += RaisedError([&] { WriteTextFile(folder.File("s" + std::to_string(saver % 2)), "x"); }) != "";
        });
    for (std::thread& saver : savers)
        saver.join();
    EXPECT_EQ(failed, 0);
}

// Root saving a user's file gives it back to its owner and group, with its mode.
TEST(File, KeepsOwnerGroupAndMode) {
    const CTemporaryFolder folder;
    const std::string path = folder.File("dictionary");
    WriteTextFile(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    const bool isRoot = geteuid() == 0;
    if (isRoot) {
        ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    }
    WriteTextFile(path, "new");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_uid, isRoot ? 65534u : geteuid());
    EXPECT_EQ(status.st_gid, isRoot ? 65534u : getegid());
    EXPECT_EQ(ReadTextFile(path), "new");
}

// A save is never open to more than the file was, even for a moment: its temporary is its saver's alone until it has
// the file's mode, which one that has it already is not given again; a mode that cannot be given fails the save with
// the old file kept, and no temporary left; and the rights of a group that the saver cannot give it do not go to the
// saver's group.
TEST(File, ASaveIsOpenToNoMoreThanTheFile) {
    namespace fs = std::filesystem;
    const CTemporaryFolder folder;
    const std::string path = folder.File("dictionary");
    const auto modeAfterSave = [&] {
        WriteTextFile(path, "new");
        struct stat status {};
        stat(path.c_str(), &status);
        return std::to_string(status.st_gid) + " " + std::to_string(status.st_mode & 0777);
    };
    WriteTextFile(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    const mode_t mask = umask(022);
    EXPECT_EQ(WithCallRefused(SYS_fchmod, modeAfterSave), std::to_string(getegid()) + " 384");
    umask(mask);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(WithCallRefused(SYS_fchmod, [&] { return RaisedError([&] { WriteTextFile(path, "lost"); }); }),
              "ERR_SAVE_MODE");
    EXPECT_EQ(ReadTextFile(path), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "a temporary file is left";
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    if (geteuid() != 0)
        GTEST_SKIP() << "saves as a user a file of a group that the user is not in";
    constexpr uid_t User = 4321;
    ASSERT_EQ(chown(folder.Path().c_str(), User, User), 0);
    ASSERT_EQ(chown(path.c_str(), User, 0), 0);
    ASSERT_EQ(chmod(path.c_str(), 0664), 0);
    EXPECT_EQ(InChildProcess([&] {
                  if (setgroups(0, nullptr) != 0 || setgid(User) != 0 || setuid(User) != 0)
                      return std::string("cannot become the user");
                  return modeAfterSave();
              }),
              std::to_string(User) + " 388");
    EXPECT_EQ(ReadTextFile(path), "new");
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

// A kept setting is read once: a value written after that is not seen, not even through a changed generation, until
// all values are forgotten.
TEST(Settings, KeptSettingsAreReadOnceUntilReset) {
    const CCachedSetup<std::string> face{"Draveth\\Test", "Face", "Arial"};
    const CCachedSetup<int> size{"Draveth\\Test", "Size", -1};
    ResetSettings();
    SetSetting("Draveth\\Test", "Size", "9");
    EXPECT_EQ(face.Get(), "Arial");
    EXPECT_EQ(size, 9);
    SetSetting("Draveth\\Test", "Face", "DejaVu Sans");
    SetSetting("Draveth\\Test", "Size", "12");
    EXPECT_EQ(face.Get(), "Arial");
    EXPECT_EQ(size, 9);
    ResetSettings();
    SetSetting("Draveth\\Test", "Face", "DejaVu Sans");
    EXPECT_EQ(face.Get(), "DejaVu Sans");
    EXPECT_EQ(size, -1);
    // Written through the kept setting, a value is kept and stored.
    size.Set(14);
    EXPECT_EQ(size, 14);
    EXPECT_EQ(GetSetting("Draveth\\Test", "Size"), "14");
    ResetSettings();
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

    // Each question reads the file as it is then.
    WriteTextFile(folder.File("SharedFiles.ini"), "[Folders]\r\nStandardPatterns=elsewhere\r\n");
    EXPECT_EQ(sharedFolder("StandardPatterns"), folder.File("elsewhere"));
    std::filesystem::remove(folder.File("SharedFiles.ini"));
    EXPECT_EQ(sharedFolder("StandardPatterns"), folder.File("fallback"));
    // A file that cannot be read gives the default, as one that is not there does.
    std::filesystem::create_directory(folder.File("SharedFiles.ini"));
    EXPECT_EQ(sharedFolder("StandardPatterns"), folder.File("fallback"));
    SetDataFolder(previous);
}

// A program that links the engine keeps no SharedFiles.ini beside it, as this test program keeps none: its folders
// are still those of the engine's data, not the program's own folder.
TEST(SharedFiles, AreFoundApartFromTheProgramsFolder) {
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe").parent_path();
    ASSERT_FALSE(std::filesystem::exists(program / "SharedFiles.ini"));
    const std::filesystem::path patterns = GetSharedFilesFolder("StandardPatterns", "");
    EXPECT_TRUE(std::filesystem::exists(patterns / "Bold.pat")) << patterns;
    EXPECT_NE(std::filesystem::weakly_canonical(patterns), program);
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
