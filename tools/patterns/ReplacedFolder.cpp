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

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"

namespace fs = std::filesystem;

namespace Draveth::Patterns {

namespace {

constexpr std::string_view NewSetEnd = ".new";

/// The process that made a new set beside the folder named `name`, or 0 for any other file.
pid_t MakerOf(std::string_view entry, std::string_view name) {
    const std::string prefix = "." + std::string(name) + ".";
    if (!entry.starts_with(prefix) || !entry.ends_with(NewSetEnd))
        return 0;
    const std::string_view number = entry.substr(prefix.size(), entry.size() - prefix.size() - NewSetEnd.size());
    pid_t maker = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), maker);
    return error == std::errc() && end == number.data() + number.size() ? maker : 0;
}

// A run that was stopped leaves its new set, or after the exchange the old one, under its own name. A live process
// may be making one just now, so only those of processes that are gone are taken; this one has made none yet. A run
// holds a lock on its new set while it lives, which also keeps it from a process whose number this one cannot see (in
// another container on a shared folder). What is no folder of this user's, a link among them, is not ours to remove.
void RemoveStoppedRuns(const fs::path& parent, std::string_view name) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
        const pid_t maker = MakerOf(entry.path().filename().native(), name);
        if (maker <= 0 || (maker != getpid() && (kill(maker, 0) == 0 || errno != ESRCH)))
            continue;
        const int folder = open(entry.path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            continue;
        struct stat status {};
        if (fstat(folder, &status) == 0 && status.st_uid == geteuid() &&
            (flock(folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK))
            fs::remove_all(entry.path(), error);
        close(folder);
    }
}

// Each file is copied as the training saves its own, flushed with its folder, so that the exchange finds the whole set
// on the disk and a full disk is named as such.
void CopyTree(const fs::path& from, const fs::path& to) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const fs::path target = to / entry.path().filename();
        // A link to a file becomes a copy of that file: a training that saves it through the link would rewrite the
        // file outside the set at once, before the exchange and even when the run then fails. Other links stay links.
        if (entry.is_symlink(error) && !entry.is_regular_file(error)) {
            fs::copy_symlink(entry.path(), target, error);
        } else if (entry.is_directory(error)) {
            if (!fs::create_directory(target, entry.path(), error))
                Cvx::GenCheck(Cvx::ERR_FILE, target.native(), "create the folder", error.message());
            CopyTree(entry.path(), target);
        } else {
            const std::vector<uint8_t> bytes = Cvx::ReadFile(entry.path());
            Cvx::WriteFile(target, bytes);
            fs::permissions(target, entry.status(error).permissions(), error);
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
    newSet = (place.parent_path() / ("." + name + "." + std::to_string(getpid()) + std::string(NewSetEnd))).native();
    if (mkdir(newSet.c_str(), hasOldSet ? status.st_mode & 07777 : 0777) != 0)
        Cvx::GenCheckLastError(folder, "create the folder");
    // Held until the process ends, however it ends; a file system without locks leaves the number to tell.
    lock = open(newSet.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0)
        flock(lock, LOCK_EX | LOCK_NB);
    try {
        // A folder that is a mount point cannot be exchanged with one beside it: said now, not after the training.
        if (hasOldSet && IsMountPoint(this->folder, newSet))
            Cvx::GenCheck(Cvx::ERR_FILE, folder, "replace the folder",
                          "it is a mount point, and a set made beside it cannot take its place");
        Step("made");
        if (hasOldSet) {
            CopyTree(this->folder, newSet);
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
