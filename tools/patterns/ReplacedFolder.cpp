#include "ReplacedFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"

namespace fs = std::filesystem;

namespace Draveth::Patterns {

namespace {

constexpr std::string_view NewSetEnd = ".new";
/// What a new set is made in; earlier versions named it after their process number.
constexpr std::string_view NewSetDraw = ".draveth-";
constexpr size_t NewSetLetters = 12;

constexpr Cvx::CError ERR_PATTERN_SET_SPECIAL_FILE{"ERR_PATTERN_SET_SPECIAL_FILE"};
constexpr Cvx::CError ERR_PATTERN_SET_REPLACED{"ERR_PATTERN_SET_REPLACED"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_PUT_BACK{"ERR_PATTERN_SET_NOT_PUT_BACK"};

/// A new set beside the folder named `name`: by the process that made it in the old form, or by a drawn name.
struct CNewSetName {
    pid_t maker = 0;
    bool isDrawn = false;
};

std::optional<CNewSetName> ParseNewSetName(std::string_view entry, std::string_view name) {
    const std::string prefix = "." + std::string(name);
    if (!entry.starts_with(prefix) || !entry.ends_with(NewSetEnd))
        return std::nullopt;
    const std::string_view middle = entry.substr(prefix.size(), entry.size() - prefix.size() - NewSetEnd.size());
    if (middle.starts_with(NewSetDraw) && middle.size() == NewSetDraw.size() + NewSetLetters &&
        middle.substr(NewSetDraw.size()).find_first_not_of("abcdefghijklmnopqrstuvwxyz234567") == std::string::npos)
        return CNewSetName{0, true};
    if (!middle.starts_with('.'))
        return std::nullopt;
    const std::string_view number = middle.substr(1);
    pid_t maker = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), maker);
    if (error != std::errc() || end != number.data() + number.size() || maker <= 0)
        return std::nullopt;
    return CNewSetName{maker, false};
}

// A run that was stopped leaves its new set, or after the exchange the old one, under its own name. A run holds a lock
// on its new set while it lives, whatever container it runs in, so a set that can be locked is a stopped run's; one of
// a file system without locks is taken only in the old form, by its maker's number when that process is gone. What is
// no folder of this user's, a link among them, is not ours to remove.
void RemoveStoppedRuns(const fs::path& parent, std::string_view name) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
        const std::optional<CNewSetName> made = ParseNewSetName(entry.path().filename().native(), name);
        if (!made || (!made->isDrawn && made->maker != getpid() && (kill(made->maker, 0) == 0 || errno != ESRCH)))
            continue;
        const int folder = open(entry.path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            continue;
        struct stat status {};
        const bool isFree = flock(folder, LOCK_EX | LOCK_NB) == 0 || (!made->isDrawn && errno != EWOULDBLOCK);
        if (fstat(folder, &status) == 0 && status.st_uid == geteuid() && isFree)
            fs::remove_all(entry.path(), error);
        close(folder);
    }
}

// A copy belongs to whom the original does, where this process may give it, with its mode: a group's set stays the
// group's. The owner goes first, as a change of owner clears the set-group bit.
void KeepOwnerAndMode(const fs::path& copy, const struct stat& original) {
    if (lchown(copy.c_str(), original.st_uid, original.st_gid) != 0 && lchown(copy.c_str(), -1, original.st_gid) != 0) {
        // Neither is this process's to give: the copy stays the trainer's, as a new file would.
    }
    chmod(copy.c_str(), original.st_mode & 07777);
}

/// Reads a regular file, and names whatever else it turns out to be: a pipe would keep the run waiting, and a device
/// without end would fill the memory.
std::vector<uint8_t> ReadRegularFile(const fs::path& path, const fs::path& set, struct stat& status) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        Cvx::GenCheckLastError(path.native(), "open");
    std::vector<uint8_t> bytes;
    try {
        if (fstat(file, &status) != 0)
            Cvx::GenCheckLastError(path.native(), "read");
        if (!S_ISREG(status.st_mode))
            Cvx::GenCheck(ERR_PATTERN_SET_SPECIAL_FILE, set.native(), path.native(), Cvx::KindOf(status.st_mode));
        Cvx::ReadUpTo(file, path.native(), bytes, SIZE_MAX);
    } catch (...) {
        close(file);
        throw;
    }
    close(file);
    return bytes;
}

// Each file is copied as the training saves its own, flushed with its folder, so that the exchange finds the whole set
// on the disk and a full disk is named as such. A set holds files and folders; anything else in it is named.
void CopyTree(const fs::path& set, const fs::path& from, const fs::path& to, const fs::path& within,
              std::vector<std::pair<fs::path, fs::path>>& danglingLinks) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const fs::path target = to / entry.path().filename();
        struct stat status {};
        if (lstat(entry.path().c_str(), &status) != 0)
            Cvx::GenCheckLastError(entry.path().native(), "read");
        if (S_ISLNK(status.st_mode)) {
            // A link to a file becomes a copy of that file: a training that saves it through the link would rewrite
            // the file outside the set at once, before the exchange and even when the run then fails. A link that
            // leads nowhere yet stands for such a file: the training makes it in the new set, and the link is put back
            // only where it does not. Links to folders stay links.
            struct stat led {};
            if (stat(entry.path().c_str(), &led) != 0 && errno == ENOENT) {
                danglingLinks.emplace_back(within / entry.path().filename(), fs::read_symlink(entry.path(), error));
            } else if (S_ISDIR(led.st_mode) || stat(entry.path().c_str(), &led) != 0) {
                fs::copy_symlink(entry.path(), target, error);
                lchown(target.c_str(), status.st_uid, status.st_gid);
            } else if (!S_ISREG(led.st_mode)) {
                // Named without opening it, as opening a device may do what the device does on opening.
                Cvx::GenCheck(ERR_PATTERN_SET_SPECIAL_FILE, set.native(), entry.path().native(),
                              Cvx::KindOf(led.st_mode));
            } else {
                const std::vector<uint8_t> bytes = ReadRegularFile(entry.path(), set, led);
                Cvx::WriteFile(target, bytes);
                KeepOwnerAndMode(target, led);
            }
        } else if (S_ISDIR(status.st_mode)) {
            if (mkdir(target.c_str(), 0700) != 0)
                Cvx::GenCheckLastError(target.native(), "create the folder");
            KeepOwnerAndMode(target, status);
            CopyTree(set, entry.path(), target, within / entry.path().filename(), danglingLinks);
        } else if (S_ISREG(status.st_mode)) {
            const std::vector<uint8_t> bytes = ReadRegularFile(entry.path(), set, status);
            Cvx::WriteFile(target, bytes);
            KeepOwnerAndMode(target, status);
        } else {
            Cvx::GenCheck(ERR_PATTERN_SET_SPECIAL_FILE, set.native(), entry.path().native(),
                          Cvx::KindOf(status.st_mode));
        }
        if (error)
            Cvx::GenCheck(Cvx::ERR_FILE, target.native(), "write", error.message());
    }
    if (error)
        Cvx::GenCheck(Cvx::ERR_FILE, from.native(), "read", error.message());
}

// A folder of another file system is a mount point, and so is one mounted where it stands from elsewhere in its own,
// which only the number of its mount tells. `beside` is a folder in its parent.
bool IsMountPoint(const std::string& folder, const std::string& beside) {
    struct statx mounted {
    }, besideIt{};
    if (statx(AT_FDCWD, folder.c_str(), 0, STATX_MNT_ID, &mounted) != 0 ||
        statx(AT_FDCWD, beside.c_str(), 0, STATX_MNT_ID, &besideIt) != 0)
        return false;
    if (mounted.stx_dev_major != besideIt.stx_dev_major || mounted.stx_dev_minor != besideIt.stx_dev_minor)
        return true;
    return (mounted.stx_mask & besideIt.stx_mask & STATX_MNT_ID) != 0 && mounted.stx_mnt_id != besideIt.stx_mnt_id;
}

}  // namespace

CReplacedFolder::CReplacedFolder(const std::string& folder, StepHook afterStep)
    : folder(folder), afterStep(std::move(afterStep)) {
    // A link that leads to no folder yet has the set made where it leads, so that the link then leads to the set.
    const std::string target = Cvx::FileSystem::FollowLinks(folder);
    struct stat status {};
    hasOldSet = stat(target.c_str(), &status) == 0;
    if (!hasOldSet && errno != ENOENT)
        Cvx::GenCheckLastError(folder, "create the folder");
    if (hasOldSet && !S_ISDIR(status.st_mode))
        Cvx::GenCheck(Cvx::ERR_FILE, folder, "create the folder", std::strerror(ENOTDIR));
    std::error_code error;
    fs::path place = fs::absolute(target, error).lexically_normal();
    // "patterns/" names the folder itself.
    if (!place.has_filename())
        place = place.parent_path();
    if (!error && !hasOldSet)
        fs::create_directories(place.parent_path(), error);
    // The exchange is made where a link leads, so that the link keeps leading to the set.
    if (!error)
        place = hasOldSet ? fs::canonical(place, error) : fs::canonical(place.parent_path(), error) / place.filename();
    if (error)
        Cvx::GenCheck(Cvx::ERR_FILE, folder, "create the folder", error.message());
    const std::string name = place.filename().native();
    RemoveStoppedRuns(place.parent_path(), name);
    this->folder = place.native();
    if (hasOldSet && lstat(this->folder.c_str(), &status) != 0)
        Cvx::GenCheckLastError(folder, "read");
    copied = {status.st_dev, status.st_ino};
    // A drawn name, as two runs on one set in two containers may have one number. It is held until the process ends,
    // however it ends; one that another run's tidying took between its making and its lock is drawn again.
    constexpr int MaxDraws = 8;
    for (int draw = 0; draw < MaxDraws && lock < 0; draw++) {
        newSet = (place.parent_path() / ("." + name + Cvx::DrawTemporaryName(NewSetEnd))).native();
        if (mkdir(newSet.c_str(), hasOldSet ? 0700 : 0777) != 0) {
            if (errno == EEXIST)
                continue;
            Cvx::GenCheckLastError(folder, "create the folder");
        }
        lock = open(newSet.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (lock >= 0 && !Cvx::LockUnderName(newSet, lock))
            close(std::exchange(lock, -1));
    }
    if (lock < 0)
        Cvx::GenCheckLastError(folder, "create the folder");
    if (hasOldSet)
        KeepOwnerAndMode(newSet, status);
    try {
        // A folder that is a mount point cannot be exchanged with one beside it: said now, not after the training.
        if (hasOldSet && IsMountPoint(this->folder, newSet))
            Cvx::GenCheck(Cvx::ERR_FILE, folder, "replace the folder",
                          "it is a mount point, and a set made beside it cannot take its place");
        Step("made");
        if (hasOldSet) {
            CopyTree(this->folder, this->folder, newSet, {}, danglingLinks);
            Step("copied");
        }
    } catch (...) {
        // The destructor does not run for a constructor that throws.
        fs::remove_all(newSet, error);
        if (lock >= 0)
            close(lock);
        throw;
    }
}

CReplacedFolder::~CReplacedFolder() {
    std::error_code error;
    if (!isCommitted)
        fs::remove_all(newSet, error);
    if (lock >= 0)
        close(lock);
}

void CReplacedFolder::Commit() {
    // A link that led nowhere, and that the training did not make into a file, is the set's as it was.
    for (const auto& [name, text] : danglingLinks) {
        const fs::path place = fs::path(newSet) / name;
        if (struct stat status{};
            lstat(place.c_str(), &status) != 0 && errno == ENOENT && symlink(text.c_str(), place.c_str()) != 0)
            Cvx::GenCheckLastError(place.native(), "create");
    }
    // One exchange of names puts the whole new set in place, with nothing between; the old set is then where the new
    // one was made, and goes.
    const unsigned how = hasOldSet ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (renameat2(AT_FDCWD, newSet.c_str(), AT_FDCWD, folder.c_str(), how) != 0) {
        // Two renames in its place would leave a moment with no set at all, so the new one is given up.
        if (hasOldSet && (errno == EINVAL || errno == ENOSYS))
            Cvx::GenCheck(Cvx::ERR_FILE, folder, "replace the folder",
                          "its file system cannot exchange two folders in one step");
        Cvx::GenCheckLastError(folder, "replace the folder");
    }
    // What took the set's place while it was trained, a file, a node or a folder of a user's, is not the set that was
    // copied: it goes back, and stays as it was found.
    if (hasOldSet) {
        struct stat back {};
        const bool isThere = lstat(newSet.c_str(), &back) == 0;
        if (!isThere || back.st_dev != copied.first || back.st_ino != copied.second) {
            const std::string kind = !isThere                ? std::string("nothing")
                                     : S_ISDIR(back.st_mode) ? std::string("another folder")
                                                             : std::string(Cvx::KindOf(back.st_mode));
            if (!isThere || renameat2(AT_FDCWD, newSet.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) != 0) {
                // Neither is removed: the new set stands in the folder's place, and what was found beside it.
                isCommitted = true;
                Cvx::GenCheck(ERR_PATTERN_SET_NOT_PUT_BACK, folder, kind, newSet);
            }
            Cvx::GenCheck(ERR_PATTERN_SET_REPLACED, folder, kind);
        }
    }
    isCommitted = true;
    if (const int parent = open(fs::path(folder).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        parent >= 0) {
        fsync(parent);
        close(parent);
    }
    Step("exchanged");
    std::error_code error;
    fs::remove_all(newSet, error);
    Step("old set removed");
}

void CReplacedFolder::Step(std::string_view name) const {
    if (afterStep)
        afterStep(name);
}

}  // namespace Draveth::Patterns
