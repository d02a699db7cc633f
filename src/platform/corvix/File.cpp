#include "platform/corvix/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/corvix/Assert.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Text.h"

namespace fs = std::filesystem;

namespace Cvx {

namespace {

// The calls that the standard library and POSIX do not give, each kept here alone. A rename that must not replace what
// it finds, and an exchange of two names, are what keep a device or a pipe put in a file's place from being lost at the
// save.
bool RenameNoReplace(int folder, const std::string& from, const std::string& to) {
    return renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0;
}

bool ExchangeNames(int folder, const std::string& one, const std::string& other) {
    return renameat2(folder, one.c_str(), folder, other.c_str(), RENAME_EXCHANGE) == 0;
}

// What tells a live save's temporary from a dead one's is a lock that is the open file's, and ends only when it is
// closed or its process ends, however that ends: a close of the same file through another descriptor of the process
// leaves it, and a run in another container, where a process's number would name another, sees it. flock gives such a
// lock on every file system the saves are made on.
/// Whether the open file could be locked, held by no other open file.
bool TryLock(int file) {
    return flock(file, LOCK_EX | LOCK_NB) == 0;
}

// A folder that may be written to but not listed is held by a descriptor that is only looked at, which cannot be read
// from or written to: the save still reaches it by its name, and nothing in it is tidied.
int OpenToLookAt(const std::string& path) {
    return open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

/// Whether a descriptor's flags are of one that is only looked at, which cannot be written.
bool IsOnlyLookedAt(int flags) {
    return (flags & O_PATH) != 0;
}

constexpr CError ERR_NO_RANDOM_NAME{"ERR_NO_RANDOM_NAME"};
constexpr CError ERR_SAVE_MODE{"ERR_SAVE_MODE"};

// A file's name may hold a line break, a terminal's escape or bytes that are no UTF-8, which a message shows as
// escapes: they could otherwise pass for a line of the program's own, or move the terminal's cursor.
[[noreturn]] void FailOn(std::string_view path, std::string_view action) {
    const int error = errno;
    std::string shown = ForTerminal(path);
    errno = error;
    GenCheckLastError(shown, action);
}

int OpenForReading(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        FailOn(path, "open");
    return file;
}

size_t SizeOf(int file, const std::string& path) {
    struct stat status;
    if (fstat(file, &status) != 0)
        FailOn(path, "read");
    return static_cast<size_t>(status.st_size);
}

bool WriteAll(int file, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // A descriptor handed down may have been set not to wait, as a pipe that is full says then.
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{file, POLLOUT, 0};
            if (poll(&ready, 1, -1) < 0 && errno != EINTR)
                return false;
            continue;
        }
        if (written < 0 && errno != EINTR)
            return false;
        bytes = bytes.subspan(std::max<ssize_t>(written, 0));
    }
    return true;
}

// Earlier versions named a temporary after its file, its writer's process number and a serial, which a name near the
// system's limit cannot take, and which another container's process may share.
struct COldTemporaryName {
    pid_t writer = 0;
    unsigned serial = 0;
};

/// The writer and serial of a temporary of `target` in the form earlier versions wrote, or nothing for any other file.
std::optional<COldTemporaryName> ParseOldTemporaryName(std::string_view name, std::string_view target) {
    if (!name.starts_with(target) || !name.ends_with(".tmp") || name.size() <= target.size() + 1 ||
        name[target.size()] != '.')
        return std::nullopt;
    const std::string_view rest = name.substr(target.size() + 1, name.size() - target.size() - 5);
    const size_t dot = rest.find('.');
    COldTemporaryName parsed;
    const char* const pidEnd = rest.data() + std::min(dot, rest.size());
    const char* const end = rest.data() + rest.size();
    if (dot == std::string_view::npos || std::from_chars(rest.data(), pidEnd, parsed.writer).ptr != pidEnd ||
        parsed.writer <= 0 || pidEnd + 1 == end || std::from_chars(pidEnd + 1, end, parsed.serial).ptr != end)
        return std::nullopt;
    return parsed;
}

// This version writes no temporary in the old form, so one under its own number is a dead process's.
bool IsStale(const COldTemporaryName& temporary) {
    return temporary.writer == getpid() || (kill(temporary.writer, 0) != 0 && errno == ESRCH);
}

constexpr std::string_view TemporaryStart = ".draveth-";
constexpr std::string_view TemporaryEnd = ".tmp";
constexpr size_t TemporaryLetters = 12;
constexpr std::string_view TemporaryAlphabet = "abcdefghijklmnopqrstuvwxyz234567";

bool IsTemporaryName(std::string_view name, std::string_view end) {
    if (name.size() != TemporaryStart.size() + TemporaryLetters + end.size() || !name.starts_with(TemporaryStart) ||
        !name.ends_with(end))
        return false;
    const std::string_view letters = name.substr(TemporaryStart.size(), TemporaryLetters);
    return letters.find_first_not_of(TemporaryAlphabet) == std::string_view::npos;
}

// A save that was killed before its rename leaves its temporary behind, as large as the file. A save holds a lock on
// its temporary while it lives, whatever container it runs in, so one that can be locked is a dead save's; one that
// cannot be opened, or a file system without locks, keeps it. A name in the old form is taken only where its writer's
// number is gone too, and under either form only a regular file is, which a save makes: a device, a pipe or a folder
// of that name is someone else's. So is another user's file under either form, in a folder that users share: what it
// holds is theirs to keep or remove.
void RemoveStaleTemporaries(int folder, std::string_view target, std::string_view end = TemporaryEnd) {
    const int listed = dup(folder);
    DIR* const entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (entries == nullptr) {
        if (listed >= 0)
            close(listed);
        return;
    }
    const CScopeExit closer([&] { closedir(entries); });
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        const std::optional<COldTemporaryName> old =
            target.empty() ? std::nullopt : ParseOldTemporaryName(name, target);
        if (old ? !IsStale(*old) : !IsTemporaryName(name, end))
            continue;
        // Only a regular file is opened: opening a device may do what the device does on opening, such as rewinding.
        struct stat seen {};
        if (fstatat(folder, entry->d_name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode))
            continue;
        const int file = openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0)
            continue;
        struct stat status {};
        if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_ino == seen.st_ino &&
            status.st_dev == seen.st_dev && status.st_uid == geteuid() && TryLock(file))
            unlinkat(folder, entry->d_name, 0);
        close(file);
    }
}

/// A temporary file being written, held locked, by its name in the folder.
struct CTemporary {
    std::string name;
    int file = -1;
};

bool LockUnderName(int folder, const std::string& name, int file) {
    const bool locked = TryLock(file) || errno != EWOULDBLOCK;
    struct stat made {
    }, named{};
    return locked && fstat(file, &made) == 0 && fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           made.st_ino == named.st_ino && made.st_dev == named.st_dev;
}

}  // namespace

bool LockUnderName(const std::string& path, int file) {
    return LockUnderName(AT_FDCWD, path, file);
}

namespace {

// A name already taken, or a temporary that a cleaner took between its making and its lock, has another drawn. It is
// made with `mode`, which the umask narrows.
CTemporary CreateTemporary(int folder, const std::string& path, const std::string& folderPath, mode_t mode) {
    constexpr int MaxDraws = 64;
    for (int draw = 0; draw < MaxDraws; draw++) {
        CTemporary temporary{DrawTemporaryName(TemporaryEnd)};
        temporary.file = openat(folder, temporary.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (temporary.file < 0) {
            if (errno == EEXIST)
                continue;
            if (const int error = errno; error == EACCES || error == EPERM)
                GenCheck(ERR_FOLDER_NOT_WRITABLE, ForTerminal(path), ForTerminal(folderPath), std::strerror(error));
            FailOn(path, "create");
        }
        if (LockUnderName(folder, temporary.name, temporary.file))
            return temporary;
        close(temporary.file);
    }
    errno = EEXIST;
    FailOn(path, "create");
}

}  // namespace

std::string_view KindOf(mode_t mode) {
    if (S_ISREG(mode))
        return "a file";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISLNK(mode))
        return "a link";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a special file";
}

namespace {

// A file system that cannot exchange two names gets the plain rename, after one more look.
void RenameAfterLooking(int folder, const std::string& temporary, const std::string& name, const std::string& path) {
    struct stat found {};
    if (fstatat(folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(found.st_mode))
        GenCheck(ERR_OUTPUT_REPLACED_WHILE_SAVING, ForTerminal(path), KindOf(found.st_mode));
    if (renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
        FailOn(path, "write");
}

// The rename is where a file made in the place of the output since it was looked at would be lost: a device node or
// a pipe put there while the temporary was written. The temporary takes the place of a regular file only; anything
// else is exchanged back, and left as it was found.
void PutInPlace(int folder, const std::string& temporary, const std::string& name, const std::string& path) {
    constexpr int MaxTries = 8;
    for (int tries = 0; tries < MaxTries; tries++) {
        if (RenameNoReplace(folder, temporary, name))
            return;
        if (errno == EINVAL || errno == ENOSYS)
            return RenameAfterLooking(folder, temporary, name, path);
        if (errno != EEXIST)
            FailOn(path, "write");
        // Some file systems keep a name from being taken, but cannot exchange two.
        if (!ExchangeNames(folder, temporary, name)) {
            if (errno == ENOENT)
                continue;
            if (errno == EINVAL || errno == ENOSYS)
                return RenameAfterLooking(folder, temporary, name, path);
            FailOn(path, "write");
        }
        // The old file, under the temporary's name now, is no save's and may have been taken by another's tidying.
        struct stat found {};
        const bool isThere = fstatat(folder, temporary.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0;
        if (!isThere && errno != ENOENT)
            FailOn(path, "write");
        if (!isThere || S_ISREG(found.st_mode)) {
            unlinkat(folder, temporary.c_str(), 0);
            return;
        }
        // Should the exchange back fail, what was found still goes back, over the new file.
        if (!ExchangeNames(folder, temporary, name))
            renameat(folder, temporary.c_str(), folder, name.c_str());
        GenCheck(ERR_OUTPUT_REPLACED_WHILE_SAVING, ForTerminal(path), KindOf(found.st_mode));
    }
    errno = EEXIST;
    FailOn(path, "write");
}

/// The folder whose sync its holder sees to, by its device and number.
std::optional<std::pair<dev_t, ino_t>> heldFolder;

// The rename reaches the disk with its folder: one that does not is named, with the file in place, but in a folder
// whose holder syncs it whole, and removes it where that fails, which would make the message untrue. A folder held only
// to be looked at, as one that may be written to but not listed, cannot be synced (EBADF), nor can a file system that
// says so (EINVAL); there the rename is as the system keeps it.
void SyncFolderOfSave(int folder, const std::string& path) {
    if (fsync(folder) == 0 || errno == EBADF || errno == EINVAL)
        return;
    const int error = errno;
    if (struct stat status{}; heldFolder && fstat(folder, &status) == 0 && status.st_dev == heldFolder->first &&
                              status.st_ino == heldFolder->second)
        return;
    GenCheck(ERR_FOLDER_NOT_SYNCED, ForTerminal(path), std::strerror(error));
}

/// The number that names a descriptor in a folder of descriptors, written as the system writes it: "01" is no name
/// there.
std::optional<int> DescriptorNumber(const std::string& name) {
    int descriptor = -1;
    const char* const end = name.data() + name.size();
    if (name.empty() || (name[0] == '0' && name.size() > 1) ||
        std::from_chars(name.data(), end, descriptor).ptr != end || descriptor < 0)
        return std::nullopt;
    return descriptor;
}

bool IsProcessNumber(const fs::path& name) {
    return !name.empty() && name.native().find_first_not_of("0123456789") == std::string::npos;
}

/// A link of the system's folder of a process's descriptors that `path` names, itself or through links of one's own.
struct CDescriptorLink {
    /// The link of the system's, which the system follows to the open file, whatever its text says.
    std::string link;
    int descriptor = -1;
    /// A descriptor of this process, which is written where it stands.
    bool isOwn = false;
};

/// The descriptor link that `path` names, as /proc/self/fd/1, /dev/fd/1, /dev/stdout or /proc/1/fd/1 do, or a link to
/// one of them.
std::optional<CDescriptorLink> DescriptorLink(const std::string& path) {
    // As many links as the system itself follows in one path.
    constexpr int MaxLinks = 40;
    std::error_code error;
    const fs::path own = fs::weakly_canonical("/proc/self", error);
    if (error)
        return std::nullopt;
    fs::path step = path;
    for (int links = 0; links <= MaxLinks; links++) {
        const fs::path folder = fs::weakly_canonical(fs::absolute(step, error).parent_path(), error);
        // /proc/N/fd, or /proc/N/task/T/fd of one of its threads.
        const fs::path process = folder.parent_path().parent_path().filename() == "task"
                                     ? folder.parent_path().parent_path().parent_path()
                                     : folder.parent_path();
        const bool isDescriptors =
            !error && folder.filename() == "fd" && process.parent_path() == "/proc" &&
            IsProcessNumber(process.filename()) &&
            (process == folder.parent_path() || IsProcessNumber(folder.parent_path().filename()));
        if (const std::optional<int> descriptor = DescriptorNumber(step.filename()); isDescriptors && descriptor)
            return CDescriptorLink{step.native(), *descriptor, process == own};
        struct stat status {};
        if (lstat(step.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return std::nullopt;
        const fs::path next = fs::read_symlink(step, error);
        if (error)
            return std::nullopt;
        step = step.parent_path() / next;
    }
    return std::nullopt;
}

// The descriptor was opened by whoever started the program, to append or at a place of its own; the bytes go there,
// and nothing before them is cut. One opened only to read, or on a folder, is named as such.
void WriteThrough(int descriptor, const std::string& path, std::span<const uint8_t> bytes) {
    // What this process printed there before comes first.
    std::fflush(nullptr);
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0)
        FailOn(path, "write");
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode))
        GenCheck(ERR_NOT_A_REGULAR_FILE, ForTerminal(path), KindOf(status.st_mode));
    if (IsOnlyLookedAt(flags) || (flags & O_ACCMODE) == O_RDONLY)
        GenCheck(ERR_DESCRIPTOR_NOT_WRITABLE, ForTerminal(path), std::to_string(descriptor));
    if (!WriteAll(descriptor, bytes))
        FailOn(path, "write");
}

// A device has no folder to rename into, and what is written cannot be taken back, so it is written as it comes, from
// its start or, with `how` O_APPEND, at its end. `name` is the file's for an error.
void WriteInto(const std::string& file, const std::string& name, int how, std::span<const uint8_t> bytes) {
    const int opened = open(file.c_str(), O_WRONLY | how | O_CLOEXEC);
    if (opened < 0)
        FailOn(name, "open");
    const bool written = WriteAll(opened, bytes);
    const int error = errno;
    if (close(opened) != 0 || !written) {
        errno = written ? errno : error;
        FailOn(name, "write");
    }
}

// Another process's descriptor leads to a file that may be in another container, or deleted, where its text would
// name a file of this one's, or none. The system follows the link to the file itself, which is written at its end:
// the holder's output before stays, and so does what it writes after.
void WriteThroughLink(const std::string& link, const std::string& path, std::span<const uint8_t> bytes) {
    struct stat status {};
    if (stat(link.c_str(), &status) != 0)
        FailOn(path, "open");
    if (!S_ISREG(status.st_mode) && !S_ISCHR(status.st_mode) && !S_ISFIFO(status.st_mode))
        GenCheck(ERR_NOT_A_REGULAR_FILE, ForTerminal(path), KindOf(status.st_mode));
    WriteInto(link, path, O_APPEND, bytes);
}

// A folder that may be written to but not listed is only looked at. `path` and `action` are the save's, for an error.
int OpenFolder(const std::string& folderPath, const std::string& path, std::string_view action) {
    int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 && errno == EACCES)
        folder = OpenToLookAt(folderPath);
    if (folder < 0)
        FailOn(path, action);
    return folder;
}

/// Called before a temporary takes its file's place, by a test that changes the file there.
std::function<void(const std::string& target)> beforeReplacing;

}  // namespace

std::optional<std::string> TryDrawTemporaryName(std::string_view end) {
    std::array<uint8_t, TemporaryLetters> random{};
    // All at once, as the system gives at most 256 bytes so.
    static_assert(TemporaryLetters <= 256);
    if (getentropy(random.data(), random.size()) != 0)
        return std::nullopt;
    std::string name(TemporaryStart);
    for (const uint8_t value : random)
        name += TemporaryAlphabet[value % TemporaryAlphabet.size()];
    return name.append(end);
}

std::string DrawTemporaryName(std::string_view end) {
    std::optional<std::string> name = TryDrawTemporaryName(end);
    if (!name)
        GenCheck(ERR_NO_RANDOM_NAME, std::strerror(errno));
    return std::move(*name);
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    const int file = OpenForReading(path);
    const CScopeExit closer([&] { close(file); });
    // A pipe has no size, so the end is wherever reading stops.
    std::vector<uint8_t> bytes(SizeOf(file, path) + 1);
    for (size_t size = 0;;) {
        if (size == bytes.size())
            bytes.resize(2 * size + 4096);
        const ssize_t got = read(file, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno != EINTR)
            FailOn(path, "read");
        if (got == 0) {
            bytes.resize(size);
            return bytes;
        }
        size += std::max<ssize_t>(got, 0);
    }
}

void ReadUpTo(int file, std::string_view name, std::vector<uint8_t>& bytes, size_t limit) {
    for (size_t size = bytes.size(); size < limit;) {
        // Room for twice as much each step, and the step that would leave less than that to the limit goes to it:
        // grown by the library, which doubles what it holds, the last step took up to twice the limit.
        size_t room = std::min(limit, std::max<size_t>(2 * size, 1 << 16));
        if (limit - room < room)
            room = limit;
        bytes.reserve(room);
        bytes.resize(room);
        const ssize_t got = read(file, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno != EINTR)
            FailOn(name, "read");
        if (got == 0)
            bytes.resize(limit = size);
        size += std::max<ssize_t>(got, 0);
    }
}

std::string ReadTextFile(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadFile(path);
    // Copied as one block; from the byte iterators it went a byte at a time.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
    // A name of one of this process's own descriptors, as /dev/stdout is, means the file that the descriptor holds
    // open: the shell's, where a rename would put a new file beside it and leave it as it was.
    // Another process's descriptor is written through the system's link to it, never by the link's text.
    if (const std::optional<CDescriptorLink> descriptor = DescriptorLink(path)) {
        if (descriptor->isOwn)
            WriteThrough(descriptor->descriptor, path, bytes);
        else
            WriteThroughLink(descriptor->link, path, bytes);
        return;
    }
    // What the path names is asked of the system, which follows also the links that lead nowhere on their own.
    struct stat old {};
    if (stat(path.c_str(), &old) != 0) {
        if (errno != ENOENT)
            FailOn(path, "create");
        old = {};
    } else if (S_ISCHR(old.st_mode) || S_ISFIFO(old.st_mode)) {
        // A device or a pipe named as the output is meant to be written to; a file put in its place would hide
        // that nothing reached it.
        WriteInto(path, path, O_TRUNC, bytes);
        return;
    } else if (!S_ISREG(old.st_mode)) {
        GenCheck(ERR_NOT_A_REGULAR_FILE, ForTerminal(path), KindOf(old.st_mode));
    }
    // A link that points at a file not made yet has that file made, rather than one put in the place of the link. The
    // folder is opened by the path as it stands, and the system follows its links: the text of a link of its own, as
    // /proc/N/root or /proc/N/cwd, names a folder of this process's view, not the process's. Nor is it made absolute,
    // which a folder deeper than the longest path could not be.
    fs::path target = FileSystem::FollowLinks(path);
    if (!target.has_filename() || target.filename() == "." || target.filename() == "..")
        target = FileSystem::GetCanonicalPath(target.native());
    const std::string name = target.filename();
    const std::string folderPath = target.has_parent_path() ? target.parent_path().native() : std::string(".");
    // A link of the system's own, as /proc/N/exe, leads where its text does not say; what its text names is not the
    // file to replace. Both are looked at side by side, so that a save that replaces the file just now is no such link.
    if (struct stat named{}, led{};
        target != path && S_ISREG(old.st_mode) && stat(path.c_str(), &named) == 0 &&
        (stat(target.c_str(), &led) != 0 || led.st_ino != named.st_ino || led.st_dev != named.st_dev))
        GenCheck(ERR_LINK_NOT_BY_ITS_TEXT, ForTerminal(path), ForTerminal(target.native()));
    const int folder = OpenFolder(folderPath, path, "create");
    const CScopeExit folderCloser([&] { close(folder); });
    RemoveStaleTemporaries(folder, name);
    // The temporary of a file that is there is its saver's alone until it has the file's owner, group and mode: made
    // as a new file would be, another user could open it in between, and read what is saved into it; left so, were
    // its mode not given, it would be open to more than the file was.
    const bool isReplaced = S_ISREG(old.st_mode);
    const CTemporary temporary = CreateTemporary(folder, path, folderPath, isReplaced ? S_IRUSR | S_IWUSR : 0666);
    bool isPlaced = false;
    const CScopeExit cleaner([&] {
        close(temporary.file);
        if (!isPlaced)
            unlinkat(folder, temporary.name.c_str(), 0);
    });
    if (isReplaced) {
        // Only root may give a file away, and anyone else its group where they belong to it.
        if (fchown(temporary.file, old.st_uid, old.st_gid) != 0 && fchown(temporary.file, -1, old.st_gid) != 0) {
            // Neither is this process's to give: the file stays the saver's, as a new one would.
        }
        // The rights of the file's group go only to that group: in a file of the saver's group they would be given to
        // whoever is in that one. A mode that cannot be given fails the save before the file is replaced, the old one
        // kept: put in place, the file would have rights that its original did not. A temporary that has the mode
        // already, as on vfat, whose mount gives every file its mode, is not given it again.
        struct stat made {};
        const bool isStated = fstat(temporary.file, &made) == 0;
        const mode_t wanted = old.st_mode & 0777 & ~(isStated && made.st_gid == old.st_gid ? 0 : S_IRWXG);
        if ((!isStated || (made.st_mode & 0777) != wanted) && fchmod(temporary.file, wanted) != 0)
            GenCheck(ERR_SAVE_MODE, ForTerminal(path), std::strerror(errno));
    }
    if (!WriteAll(temporary.file, bytes) || fsync(temporary.file) != 0)
        FailOn(path, "write");
    // A copy, which the hook may replace as it runs.
    if (const auto hook = beforeReplacing)
        hook(target.native());
    PutInPlace(folder, temporary.name, name, path);
    isPlaced = true;
    SyncFolderOfSave(folder, path);
}

void RemoveDeadTemporaries(const std::string& folderPath, std::string_view end) {
    const int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    RemoveStaleTemporaries(folder, {}, end);
    close(folder);
}

void PutTemporaryInPlace(std::string& temporary, const std::string& target, const std::string& path) {
    const fs::path folderPath = fs::path(temporary).parent_path();
    CVX_ASSERT(fs::path(target).parent_path() == folderPath);
    const int folder = OpenFolder(folderPath, path, "write");
    const CScopeExit folderCloser([&] { close(folder); });
    PutInPlace(folder, fs::path(temporary).filename(), fs::path(target).filename(), path);
    temporary.clear();
    SyncFolderOfSave(folder, path);
}

void LeaveFolderSyncToHolder(int folder) {
    struct stat status {};
    heldFolder.reset();
    if (folder >= 0 && fstat(folder, &status) == 0)
        heldFolder.emplace(status.st_dev, status.st_ino);
}

void SetBeforeReplacing(std::function<void(const std::string& target)> hook) {
    beforeReplacing = std::move(hook);
}

void WriteTextFile(const std::string& path, std::string_view text) {
    WriteFile(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

CMappedFile::CMappedFile(const std::string& path) {
    const int file = OpenForReading(path);
    const CScopeExit closer([&] { close(file); });
    const size_t size = SizeOf(file, path);
    if (size == 0)
        return;
    const void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (start == MAP_FAILED)
        FailOn(path, "read");
    bytes = {static_cast<const uint8_t*>(start), size};
}

CMappedFile::~CMappedFile() {
    if (!bytes.empty())
        munmap(const_cast<uint8_t*>(bytes.data()), bytes.size());
}

namespace FileSystem {

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string Merge(std::string_view folder, std::string_view name, std::string_view extension) {
    std::string path = fs::path(folder) / name;
    return extension.empty() ? path : path.append(".").append(extension);
}

std::string GetFolder(std::string_view path) {
    return fs::path(path).parent_path();
}

std::string GetName(std::string_view path) {
    return fs::path(path).filename();
}

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
    return fs::path(path).replace_extension(extension);
}

std::string FollowLinks(std::string_view path) {
    // As many links as the system itself follows in one path.
    constexpr int MaxLinks = 40;
    fs::path target = path;
    for (int links = 0; links <= MaxLinks; links++) {
        struct stat status;
        std::error_code error;
        if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return target;
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            break;
        target = target.parent_path() / next;
    }
    return std::string(path);
}

std::string GetCanonicalPath(std::string_view path) {
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? std::string(path) : canonical.string();
}

}  // namespace FileSystem

}  // namespace Cvx
