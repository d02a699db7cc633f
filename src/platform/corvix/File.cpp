#include "platform/corvix/File.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/corvix/Errors.h"
#include "platform/corvix/ScopeExit.h"

namespace fs = std::filesystem;

namespace Cvx {

namespace {

int OpenForReading(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        GenCheckLastError(path, "open");
    return file;
}

size_t SizeOf(int file, const std::string& path) {
    struct stat status;
    if (fstat(file, &status) != 0)
        GenCheckLastError(path, "read");
    return static_cast<size_t>(status.st_size);
}

bool WriteAll(int file, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes = bytes.subspan(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// Numbers the temporaries of this process, so that two saves at once never share one.
std::atomic<unsigned> temporarySerial;

/// Who wrote a temporary, and which of that process's saves it was for.
struct CTemporaryName {
    pid_t writer = 0;
    unsigned serial = 0;
};

/// The writer and serial of a temporary of `target`, named as `WriteFile` names them, or nothing for any other file.
std::optional<CTemporaryName> ParseTemporaryName(std::string_view name, std::string_view target) {
    if (!name.starts_with(target) || !name.ends_with(".tmp") || name.size() <= target.size() + 1 ||
        name[target.size()] != '.')
        return std::nullopt;
    const std::string_view rest = name.substr(target.size() + 1, name.size() - target.size() - 5);
    const size_t dot = rest.find('.');
    CTemporaryName parsed;
    const char* const pidEnd = rest.data() + std::min(dot, rest.size());
    const char* const end = rest.data() + rest.size();
    if (dot == std::string_view::npos || std::from_chars(rest.data(), pidEnd, parsed.writer).ptr != pidEnd ||
        parsed.writer <= 0 || pidEnd + 1 == end || std::from_chars(pidEnd + 1, end, parsed.serial).ptr != end)
        return std::nullopt;
    return parsed;
}

// A process numbered as a dead one was, as happens often in a container, meets the temporaries of that one under its
// own number. Those of its serials that it has not handed out yet cannot be its own; the counter is read after the file
// was seen, and a save takes its serial before it creates the file, so one being written now is never among them.
bool IsStale(const CTemporaryName& temporary) {
    if (temporary.writer == getpid())
        return temporary.serial >= temporarySerial.load();
    return kill(temporary.writer, 0) != 0 && errno == ESRCH;
}

// A save that was killed before its rename leaves its temporary behind, as large as the file. Only the temporaries of
// processes that are gone are taken: a live one may be writing its own just now.
void RemoveStaleTemporaries(const std::string& target) {
    std::error_code error;
    const fs::path path(target);
    const std::string name = path.filename();
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::optional<CTemporaryName> temporary = ParseTemporaryName(entry.path().filename().native(), name);
        if (temporary && IsStale(*temporary))
            unlink(entry.path().c_str());
    }
}

// Without this the rename may be lost with the power, leaving the old file, or on some file systems none.
void SyncFolder(const std::string& target) {
    const int folder = open(fs::path(target).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

/// What a file that is neither a regular one nor a device is called in a message.
std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a special file";
}

// A device has no folder to rename into, and what is written cannot be taken back, so it is written as it comes.
void WriteInto(const std::string& path, std::span<const uint8_t> bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (file < 0)
        GenCheckLastError(path, "open");
    const bool written = WriteAll(file, bytes);
    const int error = errno;
    if (close(file) != 0 || !written) {
        errno = written ? errno : error;
        GenCheckLastError(path, "write");
    }
}

}  // namespace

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
            GenCheckLastError(path, "read");
        if (got == 0) {
            bytes.resize(size);
            return bytes;
        }
        size += std::max<ssize_t>(got, 0);
    }
}

void ReadUpTo(int file, std::string_view name, std::vector<uint8_t>& bytes, size_t limit) {
    for (size_t size = bytes.size(); size < limit;) {
        bytes.resize(std::min(limit, std::max<size_t>(2 * size, 1 << 16)));
        const ssize_t got = read(file, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno != EINTR)
            GenCheckLastError(name, "read");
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
    // What the path names is asked of the system, which follows also the links that lead nowhere on their own, such
    // as standard output's to the pipe it is.
    struct stat old {};
    if (stat(path.c_str(), &old) != 0) {
        if (errno != ENOENT)
            GenCheckLastError(path, "create");
        old = {};
    } else if (S_ISCHR(old.st_mode) || S_ISFIFO(old.st_mode)) {
        // A device or a pipe named as the output is meant to be written to; a file put in its place would hide
        // that nothing reached it.
        WriteInto(path, bytes);
        return;
    } else if (!S_ISREG(old.st_mode)) {
        GenCheck(ERR_NOT_A_REGULAR_FILE, path, KindOf(old.st_mode));
    }
    // A link that points at a file not made yet has that file made, rather than one put in the place of the link.
    const std::string target = FileSystem::GetCanonicalPath(FileSystem::FollowLinks(path));
    RemoveStaleTemporaries(target);
    const std::string temporary =
        target + "." + std::to_string(getpid()) + "." + std::to_string(temporarySerial++) + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        GenCheckLastError(path, "create");
    const CScopeExit cleaner([&] {
        close(file);
        unlink(temporary.c_str());
    });
    if (S_ISREG(old.st_mode))
        fchmod(file, old.st_mode & 0777);
    if (!WriteAll(file, bytes) || fsync(file) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0)
        GenCheckLastError(path, "write");
    SyncFolder(target);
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
        GenCheckLastError(path, "read");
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
