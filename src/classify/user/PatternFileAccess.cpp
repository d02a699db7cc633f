#include "classify/user/PatternFileAccess.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "classify/user/PatternFileFormat.h"
#include "platform/corvix/File.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {
namespace {

constexpr Cvx::CError ERR_DV_USER_PATTERN_TOO_LARGE{"ERR_DV_USER_PATTERN_TOO_LARGE"};
constexpr Cvx::CError ERR_DV_USER_PATTERN_IN_USE{"ERR_DV_USER_PATTERN_IN_USE"};
constexpr Cvx::CError ERR_DV_USER_PATTERN_CHANGED{"ERR_DV_USER_PATTERN_CHANGED"};

CPatternFileState StateOf(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

CPatternFileState StateOf(int file, const std::string& path) {
    struct stat status;
    if (fstat(file, &status) != 0)
        Cvx::GenCheckLastError(path, "read");
    return StateOf(status);
}

bool IsRegularFile(int file, const std::string& path) {
    struct stat status;
    if (fstat(file, &status) != 0)
        Cvx::GenCheckLastError(path, "read");
    return S_ISREG(status.st_mode);
}

}  // namespace

bool CPatternFileState::operator==(const CPatternFileState& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

CPatternFileState PatternFileStateOf(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        Cvx::GenCheckLastError(path, "read");
    return StateOf(status);
}

Cvx::CArchive ReadPatternFile(const std::string& path, CPatternFileState& state) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        Cvx::GenCheckLastError(path, "open");
    const Cvx::CScopeExit closer([&] { close(file); });
    state = StateOf(file, path);
    std::vector<uint8_t> bytes;
    Cvx::ReadUpTo(file, path, bytes, sizeof(UserPatternFile::Magic));
    uint32_t magic = 0;
    if (bytes.size() == sizeof magic)
        std::memcpy(&magic, bytes.data(), sizeof magic);
    Cvx::CheckOrThrow(bytes.empty() || magic == UserPatternFile::Magic, ERR_DV_USER_PATTERN_IS_CORRUPTED, path);
    // A file is read whole, however large: its own end bounds the reading. What has no end of its own, a pipe or a
    // device, is read up to the limit, and refused beyond it. The limit is tested only once the input has shown
    // itself a patterns file: what is none is called corrupted, as the header is read first.
    if (bytes.empty())
        return Cvx::CArchive::FromBytes(std::move(bytes), path);
    if (IsRegularFile(file, path)) {
        Cvx::ReadUpTo(file, path, bytes, SIZE_MAX);
        return Cvx::CArchive::FromBytes(std::move(bytes), path);
    }
    Cvx::ReadUpTo(file, path, bytes, MostEndlessInputBytes + 1);
    if (static_cast<int64_t>(bytes.size()) > MostEndlessInputBytes)
        Cvx::GenCheck(ERR_DV_USER_PATTERN_TOO_LARGE, path, std::to_string(MostEndlessInputBytes >> 20));
    return Cvx::CArchive::FromBytes(std::move(bytes), path);
}

void CPatternFileHold::Take(const std::string& path, const CPatternFileState& read) {
    Release();
    // Some network file systems lock only what is open for writing. A file that may only be read is still held
    // where that is enough.
    int opened = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (opened < 0 && (errno == EACCES || errno == EROFS))
        opened = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened < 0)
        Cvx::GenCheckLastError(path, "open");
    file = opened;
    // Where the file system keeps no locks at all, training goes on as it did without them; the check below still
    // keeps one trainer from saving over another's finished work.
    if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Release();
        Cvx::GenCheck(ERR_DV_USER_PATTERN_IN_USE, path);
    }
    // Another trainer may have saved between the reading and now; its work would be lost to ours.
    if (!(StateOf(file, path) == read) || !(PatternFileStateOf(path) == read)) {
        Release();
        Cvx::GenCheck(ERR_DV_USER_PATTERN_CHANGED, path);
    }
}

void CPatternFileHold::Release() {
    if (file >= 0)
        close(std::exchange(file, -1));
}

}  // namespace Draveth
