#include "ReplacedFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"

namespace Draveth::Patterns {

/// An entry of a set as a walk of it found it: what the copy took, and what the set must still hold at the exchange.
struct CSetEntry {
    /// Its place in the set, as "fonts/Serif.pat".
    std::string name;
    uint32_t mode = 0;
    uint32_t owner = 0, group = 0;
    uint64_t inode = 0, size = 0;
    /// When its contents and when its inode last changed, in nanoseconds.
    int64_t modified = 0, changed = 0;
    /// Of another file system, or of a mount of this one put there.
    bool isMounted = false;

    bool operator==(const CSetEntry&) const = default;
};

namespace {

constexpr std::string_view NewSetEnd = ".new";
/// What a new set is made in; earlier versions named it after their process number.
constexpr std::string_view NewSetDraw = ".draveth-";
constexpr size_t NewSetLetters = 12;
/// A new set kept beside an old one that changed while it was trained: no stopped run's, which a run would remove.
constexpr std::string_view KeptSetEnd = ".trained";
/// Files are copied through a buffer of this size, however large they are.
constexpr size_t CopyBuffer = size_t{1} << 16;
constexpr unsigned Described = STATX_BASIC_STATS | STATX_MNT_ID;

constexpr Cvx::CError ERR_PATTERN_SET_SPECIAL_FILE{"ERR_PATTERN_SET_SPECIAL_FILE"};
constexpr Cvx::CError ERR_PATTERN_SET_MOUNTED{"ERR_PATTERN_SET_MOUNTED"};
constexpr Cvx::CError ERR_PATTERN_SET_CHANGED{"ERR_PATTERN_SET_CHANGED"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_REMOVED{"ERR_PATTERN_SET_NOT_REMOVED"};
constexpr Cvx::CError ERR_PATTERN_SET_REPLACED{"ERR_PATTERN_SET_REPLACED"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_PUT_BACK{"ERR_PATTERN_SET_NOT_PUT_BACK"};
constexpr Cvx::CError ERR_PATTERN_SET_NEW_MOVED{"ERR_PATTERN_SET_NEW_MOVED"};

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

std::string Within(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

int OpenFolder(int at, const std::string& name) {
    return openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

struct statx StatusOf(int descriptor) {
    struct statx status {};
    if (statx(descriptor, "", AT_EMPTY_PATH, Described, &status) != 0)
        status = {};
    return status;
}

// A folder of another device is another file system's, and one of another mount is a mount of this one put there. A
// file's device may be that of a layer of the set's own file system, as in an overlay, so a file is told by its mount.
bool IsMounted(const struct statx& status, const CSetBounds& bounds) {
    const bool isOtherDevice = S_ISDIR(status.stx_mode) && (status.stx_dev_major != bounds.deviceMajor ||
                                                            status.stx_dev_minor != bounds.deviceMinor);
    return isOtherDevice || (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0 ||
           (bounds.hasMount && (status.stx_mask & STATX_MNT_ID) != 0 && status.stx_mnt_id != bounds.mount);
}

/// The names in an open folder, in order.
std::vector<std::string> NamesIn(int folder, std::string_view shown) {
    // A descriptor of its own, as listing moves the place of reading.
    DIR* listing = fdopendir(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listing == nullptr)
        Cvx::GenCheckLastError(shown, "read");
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    const int error = errno;
    closedir(listing);
    if (error != 0) {
        errno = error;
        Cvx::GenCheckLastError(shown, "read");
    }
    std::ranges::sort(names);
    return names;
}

CSetEntry Describe(int folder, const std::string& name, std::string place, const CSetBounds& bounds) {
    struct statx status {};
    if (statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, Described, &status) != 0)
        Cvx::GenCheckLastError(bounds.shown + "/" + place, "read");
    // A folder's times follow its entries, which are compared themselves.
    const auto nanoseconds = [&](const statx_timestamp& time) {
        return S_ISDIR(status.stx_mode) ? 0 : time.tv_sec * 1'000'000'000 + time.tv_nsec;
    };
    return {std::move(place),
            status.stx_mode,
            status.stx_uid,
            status.stx_gid,
            status.stx_ino,
            status.stx_size,
            nanoseconds(status.stx_mtime),
            nanoseconds(status.stx_ctime),
            IsMounted(status, bounds)};
}

// A set holds files, folders and links on its own file system: a pipe would keep the run waiting, a device without
// end fill the memory, and a mount would be copied, and removed, as if it were the set's.
void Refuse(const CSetEntry& entry, const CSetBounds& bounds) {
    if (entry.isMounted)
        Cvx::GenCheck(ERR_PATTERN_SET_MOUNTED, bounds.shown, entry.name);
    if (!S_ISREG(entry.mode) && !S_ISDIR(entry.mode) && !S_ISLNK(entry.mode))
        Cvx::GenCheck(ERR_PATTERN_SET_SPECIAL_FILE, bounds.shown, entry.name, Cvx::KindOf(entry.mode));
}

// A copy belongs to whom the original does, where this process may give it, with all its mode: a group's set stays
// the group's. The owner goes first, as a change of owner clears the set-group bit.
void KeepOwnerAndMode(int copy, const CSetEntry& original) {
    if (fchown(copy, original.owner, original.group) != 0 && fchown(copy, -1, original.group) != 0) {
        // Neither is this process's to give: the copy stays the trainer's, as a new file would.
    }
    fchmod(copy, original.mode & 07777);
}

void CopyLink(int from, int to, const std::string& name, const CSetEntry& entry, const std::string& shown) {
    std::string text(std::max<size_t>(entry.size + 1, 256), '\0');
    ssize_t length = 0;
    while ((length = readlinkat(from, name.c_str(), text.data(), text.size())) == static_cast<ssize_t>(text.size()))
        text.resize(2 * text.size());
    if (length < 0)
        Cvx::GenCheckLastError(shown, "read");
    text.resize(length);
    if (symlinkat(text.c_str(), to, name.c_str()) != 0)
        Cvx::GenCheckLastError(shown, "create");
    if (fchownat(to, name.c_str(), entry.owner, entry.group, AT_SYMLINK_NOFOLLOW) != 0)
        fchownat(to, name.c_str(), -1, entry.group, AT_SYMLINK_NOFOLLOW);
}

// Each file is flushed, so that the exchange finds the whole set on the disk and a full disk is named as such.
void CopyFile(int from, int to, const std::string& name, const CSetEntry& entry, const CSetBounds& bounds,
              const std::string& shown) {
    const CDescriptor in(openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (!in.IsOpen() || fstat(*in, &opened) != 0)
        Cvx::GenCheckLastError(bounds.shown + "/" + entry.name, "read");
    // What took the file's place since it was looked at.
    if (!S_ISREG(opened.st_mode))
        Refuse({entry.name, opened.st_mode}, bounds);
    const CDescriptor out(openat(to, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.IsOpen())
        Cvx::GenCheckLastError(shown, "create");
    std::vector<char> buffer(CopyBuffer);
    for (ssize_t got = 0; (got = read(*in, buffer.data(), buffer.size())) != 0;) {
        if (got < 0 && errno != EINTR)
            Cvx::GenCheckLastError(bounds.shown + "/" + entry.name, "read");
        for (ssize_t written = 0, put = 0; written < got; written += std::max<ssize_t>(put, 0)) {
            if ((put = write(*out, buffer.data() + written, got - written)) < 0 && errno != EINTR)
                Cvx::GenCheckLastError(shown, "write");
        }
    }
    KeepOwnerAndMode(*out, entry);
    if (fsync(*out) != 0)
        Cvx::GenCheckLastError(shown, "write");
}

/// Walks the open folder `from` of a set, within the set's file system, and gives every entry that it finds. With a
/// folder `to`, it copies each there: links as links, files through a buffer, and what a set cannot hold refused.
void Walk(int from, int to, const std::string& place, const CSetBounds& bounds, const std::string& copyShown,
          std::vector<CSetEntry>& entries) {
    const bool isCopy = to >= 0;
    for (const std::string& name : NamesIn(from, bounds.shown + "/" + place)) {
        const CSetEntry entry = Describe(from, name, Within(place, name), bounds);
        entries.push_back(entry);
        const std::string shown = copyShown + "/" + entry.name;
        if (isCopy)
            Refuse(entry, bounds);
        if (isCopy && S_ISLNK(entry.mode)) {
            CopyLink(from, to, name, entry, shown);
        } else if (isCopy && S_ISREG(entry.mode)) {
            CopyFile(from, to, name, entry, bounds, shown);
        } else if (S_ISDIR(entry.mode) && !entry.isMounted) {
            if (isCopy && mkdirat(to, name.c_str(), 0700) != 0)
                Cvx::GenCheckLastError(shown, "create the folder");
            const CDescriptor inner(OpenFolder(from, name)), copy(isCopy ? OpenFolder(to, name) : -1);
            if (!inner.IsOpen() || copy.IsOpen() != isCopy)
                Cvx::GenCheckLastError(isCopy ? shown : bounds.shown + "/" + entry.name, "read");
            Walk(*inner, *copy, entry.name, bounds, copyShown, entries);
            // Its mode once it is filled, which a folder that may not be written to allows no sooner.
            if (isCopy) {
                KeepOwnerAndMode(*copy, entry);
                fsync(*copy);
            }
        }
    }
}

/// Removes the entry `name` of the open folder `at` with all it holds, within the set's file system: a mount is left,
/// with what it holds. The first failure is kept in `failure`.
void RemoveTree(int at, const std::string& name, const std::string& place, const CSetBounds& bounds,
                std::string& failure) {
    const auto fail = [&](const std::string& why) {
        if (failure.empty())
            failure = (place.empty() ? "it " : Quoted(place) + " in it ") + why;
    };
    struct statx status {};
    if (statx(at, name.c_str(), AT_SYMLINK_NOFOLLOW, Described, &status) != 0)
        return errno == ENOENT ? void() : fail(std::string("could not be read (") + std::strerror(errno) + ")");
    const bool isFolder = S_ISDIR(status.stx_mode);
    const CDescriptor folder(isFolder ? OpenFolder(at, name) : -1);
    if (IsMounted(folder.IsOpen() ? StatusOf(*folder) : status, bounds))
        return fail("is a mount point");
    if (folder.IsOpen()) {
        // A folder that was copied as its owner may not write into it is emptied all the same.
        if ((status.stx_mode & S_IRWXU) != S_IRWXU)
            fchmod(*folder, (status.stx_mode & 07777) | S_IRWXU);
        try {
            for (const std::string& inner : NamesIn(*folder, place))
                RemoveTree(*folder, inner, Within(place, inner), bounds, failure);
        } catch (const std::exception& error) {
            return fail(std::string("could not be read (") + error.what() + ")");
        }
    }
    if (unlinkat(at, name.c_str(), isFolder ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
        fail(std::string("could not be removed (") + std::strerror(errno) + ")");
}

// A run that was stopped leaves its new set, or after the exchange the old one, under its own name. A run holds a lock
// on its new set while it lives, whatever container it runs in, so a set that can be locked is a stopped run's; one of
// a file system without locks is taken only in the old form, by its maker's number when that process is gone. What is
// no folder of this user's, a link among them, is not ours to remove.
void RemoveStoppedRuns(int parent, std::string_view name, const CSetBounds& bounds) {
    std::vector<std::string> entries;
    try {
        entries = NamesIn(parent, bounds.shown);
    } catch (const std::exception&) {
        return;
    }
    for (const std::string& entry : entries) {
        const std::optional<CNewSetName> made = ParseNewSetName(entry, name);
        if (!made || (!made->isDrawn && made->maker != getpid() && (kill(made->maker, 0) == 0 || errno != ESRCH)))
            continue;
        const CDescriptor folder(OpenFolder(parent, entry));
        if (!folder.IsOpen())
            continue;
        const bool isFree = flock(*folder, LOCK_EX | LOCK_NB) == 0 || (!made->isDrawn && errno != EWOULDBLOCK);
        std::string failure;
        if (StatusOf(*folder).stx_uid == geteuid() && isFree)
            RemoveTree(parent, entry, {}, bounds, failure);
    }
}

/// The first difference between the entries that were copied and those found now, or nothing.
std::string FirstChange(const std::vector<CSetEntry>& copied, const std::vector<CSetEntry>& found) {
    std::map<std::string, const CSetEntry*> before;
    for (const CSetEntry& entry : copied)
        before[entry.name] = &entry;
    for (const CSetEntry& entry : found) {
        const auto was = before.find(entry.name);
        if (was == before.end())
            return Quoted(entry.name) + " was added";
        if (!(*was->second == entry))
            return Quoted(entry.name) + " was changed";
        before.erase(was);
    }
    return before.empty() ? std::string() : Quoted(before.begin()->first) + " was removed";
}

}  // namespace

CDescriptor& CDescriptor::operator=(CDescriptor&& other) noexcept {
    if (this != &other) {
        if (descriptor >= 0)
            close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

CDescriptor::~CDescriptor() {
    if (descriptor >= 0)
        close(descriptor);
}

CReplacedFolder::CReplacedFolder(const std::string& folder, StepHook afterStep)
    : folder(folder), afterStep(std::move(afterStep)) {
    // "patterns/" names the folder itself. A link is followed, so that the exchange is made where it leads and it keeps
    // leading to the set; one that leads to no folder yet has the set made there. Paths stay as they are given, never
    // made absolute, which a folder deeper than the longest path could not be.
    std::string path = folder;
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    const std::filesystem::path named = Cvx::FileSystem::FollowLinks(path);
    name = named.filename();
    // A set named by a dot, or the root, is found in the folder above it by what it is.
    const bool isNamed = !name.empty() && name != "." && name != "..";
    parentPath = !isNamed ? named.native() + "/.." : named.has_parent_path() ? named.parent_path().native() : ".";
    struct stat status {};
    hasOldSet = stat(named.c_str(), &status) == 0;
    if (!hasOldSet && errno != ENOENT)
        Cvx::GenCheckLastError(folder, "create the folder");
    if (hasOldSet && !S_ISDIR(status.st_mode))
        Cvx::GenCheck(Cvx::ERR_FILE, folder, "create the folder", std::strerror(ENOTDIR));
    if (std::error_code error; !hasOldSet && (std::filesystem::create_directories(parentPath, error), error))
        Cvx::GenCheck(Cvx::ERR_FILE, folder, "create the folder", error.message());
    parent = CDescriptor(open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.IsOpen())
        Cvx::GenCheckLastError(folder, "create the folder");
    const struct statx above = StatusOf(*parent);
    bounds = {above.stx_dev_major, above.stx_dev_minor, above.stx_mnt_id, (above.stx_mask & STATX_MNT_ID) != 0, folder};
    if (!isNamed) {
        name.clear();
        for (const std::string& entry : NamesIn(*parent, parentPath)) {
            if (struct stat found{}; fstatat(*parent, entry.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                                     found.st_ino == status.st_ino && found.st_dev == status.st_dev)
                name = entry;
        }
        // Only the root is in no folder above it.
        if (name.empty())
            Cvx::GenCheck(Cvx::ERR_FILE, folder, "replace the folder",
                          "it is the root folder, and a set made beside it cannot take its place");
    }
    // Whatever would keep the set from being copied or replaced whole is said now, before anything is written.
    CSetEntry setEntry;
    const CDescriptor set(hasOldSet ? OpenFolder(*parent, name) : -1);
    if (hasOldSet) {
        setEntry = Describe(*parent, name, {}, bounds);
        if (!set.IsOpen())
            Cvx::GenCheckLastError(folder, "read");
        if (setEntry.isMounted)
            Cvx::GenCheck(Cvx::ERR_FILE, folder, "replace the folder",
                          "it is a mount point, and a set made beside it cannot take its place");
        std::vector<CSetEntry> entries;
        Walk(*set, -1, {}, bounds, {}, entries);
        for (const CSetEntry& entry : entries)
            Refuse(entry, bounds);
        copiedSet = setEntry.inode;
    }
    RemoveStoppedRuns(*parent, name, bounds);
    // A drawn name, as two runs on one set in two containers may have one number. It is held until the process ends,
    // however it ends; one that another run's tidying took between its making and its lock is drawn again.
    constexpr int MaxDraws = 8;
    for (int draw = 0; draw < MaxDraws && !lock.IsOpen(); draw++) {
        newName = "." + name + Cvx::DrawTemporaryName(NewSetEnd);
        newSet = parentPath == "." ? newName : parentPath + "/" + newName;
        if (mkdirat(*parent, newName.c_str(), hasOldSet ? 0700 : 0777) != 0) {
            if (errno == EEXIST)
                continue;
            Cvx::GenCheckLastError(folder, "create the folder");
        }
        lock = CDescriptor(OpenFolder(*parent, newName));
        if (lock.IsOpen() && !Cvx::LockUnderName(newSet, *lock))
            lock = CDescriptor();
    }
    if (!lock.IsOpen())
        Cvx::GenCheckLastError(folder, "create the folder");
    // Whoever may rename what is in the folder above could move the new set while it is trained and put a link in its
    // place, which saves by its path would follow wherever it leads: the set is written through its open folder.
    const std::string held = "/proc/self/fd/" + std::to_string(*lock);
    struct stat linked {
    }, made{};
    const bool isHeld = stat(held.c_str(), &linked) == 0 && fstat(*lock, &made) == 0 && linked.st_ino == made.st_ino &&
                        linked.st_dev == made.st_dev;
    writtenSet = isHeld ? held : newSet;
    try {
        Step("made");
        if (hasOldSet) {
            Walk(*set, *lock, {}, bounds, newSet, copied);
            // Until the commit the new set is the trainer's alone, with the old one's group for the files made in it:
            // whoever may write into the old set could otherwise put links in the new one for the saves to follow.
            setOwner = setEntry.owner, setGroup = setEntry.group, setMode = setEntry.mode;
            if (fchown(*lock, -1, setGroup) != 0) {
                // Not this process's to give: the files made in it are the trainer's group's, as new files would be.
            }
            fchmod(*lock, S_IRWXU | (setMode & S_ISGID));
            fsync(*lock);
            Step("copied");
        }
    } catch (...) {
        // The destructor does not run for a constructor that throws.
        std::string failure;
        RemoveTree(*parent, newName, {}, bounds, failure);
        throw;
    }
}

CReplacedFolder::~CReplacedFolder() {
    std::string failure;
    if (!isCommitted && lock.IsOpen())
        RemoveTree(*parent, newName, {}, bounds, failure);
}

// Another folder, or a link, put under the new set's name while it was trained would take the set's place at the
// exchange, and the new set be lost wherever it was moved: the set is left as it is, and what is there too.
void CReplacedFolder::KeepNewSetInPlace() {
    struct stat named {
    }, made{};
    if (fstatat(*parent, newName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(*lock, &made) == 0 &&
        named.st_ino == made.st_ino && named.st_dev == made.st_dev)
        return;
    // Wherever it is now, it is the set's owner's to remove.
    if (hasOldSet)
        KeepOwnerAndMode(*lock, {.mode = setMode, .owner = setOwner, .group = setGroup});
    isCommitted = true;
    Cvx::GenCheck(ERR_PATTERN_SET_NEW_MOVED, folder, newSet);
}

// What was added to the set or changed in it while it was trained would be lost at the exchange: the set is left as it
// is, and the new one kept beside it under a name that no run removes.
void CReplacedFolder::KeepUnchangedSet() {
    const CDescriptor set(OpenFolder(*parent, name));
    if (!set.IsOpen())
        return;
    // What no longer is the set that was copied is put back after the exchange, and named.
    if (const struct statx status = StatusOf(*set); IsMounted(status, bounds) || status.stx_ino != copiedSet)
        return;
    std::vector<CSetEntry> found;
    std::string change;
    try {
        Walk(*set, -1, {}, bounds, {}, found);
        change = FirstChange(copied, found);
    } catch (const std::exception& error) {
        change = std::string("it could not be read again (") + error.what() + ")";
    }
    if (change.empty())
        return;
    const std::string kept = name + Cvx::DrawTemporaryName(KeptSetEnd);
    if (renameat2(*parent, newName.c_str(), *parent, kept.c_str(), RENAME_NOREPLACE) == 0)
        newSet = parentPath == "." ? kept : parentPath + "/" + kept;
    isCommitted = true;
    Cvx::GenCheck(ERR_PATTERN_SET_CHANGED, folder, change, newSet);
}

// A save keeps a file's permissions but not its set-user, set-group and sticky bits, which the copy had. The training
// saves files at the top of the set only; those below are the copies.
void CReplacedFolder::KeepModesOfRewrittenFiles() const {
    for (const CSetEntry& entry : copied) {
        struct stat now {};
        if (S_ISREG(entry.mode) && (entry.mode & 07000) != 0 && entry.name.find('/') == std::string::npos &&
            fstatat(*lock, entry.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(now.st_mode) &&
            now.st_uid == entry.owner && now.st_gid == entry.group)
            fchmodat(*lock, entry.name.c_str(), (now.st_mode & 0777) | (entry.mode & 07000), 0);
    }
}

void CReplacedFolder::Commit() {
    KeepNewSetInPlace();
    KeepModesOfRewrittenFiles();
    if (hasOldSet) {
        KeepOwnerAndMode(*lock, {.mode = setMode, .owner = setOwner, .group = setGroup});
        fsync(*lock);
        KeepUnchangedSet();
    }
    // One exchange of names puts the whole new set in place, with nothing between; the old set is then where the new
    // one was made, and goes.
    const unsigned how = hasOldSet ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    Step("checked");
    if (renameat2(*parent, newName.c_str(), *parent, name.c_str(), how) != 0) {
        // Two renames in its place would leave a moment with no set at all, so the new one is given up.
        if (hasOldSet && (errno == EINVAL || errno == ENOSYS))
            Cvx::GenCheck(Cvx::ERR_FILE, folder, "replace the folder",
                          "its file system cannot exchange two folders in one step");
        Cvx::GenCheckLastError(folder, "replace the folder");
    }
    // The exchange goes by names, so what stood under the new set's name in the moment before it may not be the
    // folder that was trained: if the set's name now holds anything else, the exchange is undone and the new set,
    // wherever it is, is named.
    struct stat placed {
    }, made{};
    if (fstatat(*parent, name.c_str(), &placed, AT_SYMLINK_NOFOLLOW) != 0 || fstat(*lock, &made) != 0 ||
        placed.st_ino != made.st_ino || placed.st_dev != made.st_dev) {
        if (hasOldSet)
            renameat2(*parent, newName.c_str(), *parent, name.c_str(), RENAME_EXCHANGE);
        else
            renameat2(*parent, name.c_str(), *parent, newName.c_str(), RENAME_NOREPLACE);
        KeepNewSetInPlace();
        isCommitted = true;
        Cvx::GenCheck(ERR_PATTERN_SET_NEW_MOVED, folder, newSet);
    }
    // What took the set's place while it was trained, a file, a node or a folder of a user's, is not the set that was
    // copied: it goes back, and stays as it was found.
    if (hasOldSet) {
        struct stat back {};
        const bool isThere = fstatat(*parent, newName.c_str(), &back, AT_SYMLINK_NOFOLLOW) == 0;
        if (!isThere || back.st_ino != copiedSet || back.st_dev != makedev(bounds.deviceMajor, bounds.deviceMinor)) {
            const std::string kind = !isThere                ? std::string("nothing")
                                     : S_ISDIR(back.st_mode) ? std::string("another folder")
                                                             : std::string(Cvx::KindOf(back.st_mode));
            if (!isThere || renameat2(*parent, newName.c_str(), *parent, name.c_str(), RENAME_EXCHANGE) != 0) {
                // Neither is removed: the new set stands in the folder's place, and what was found beside it.
                isCommitted = true;
                Cvx::GenCheck(ERR_PATTERN_SET_NOT_PUT_BACK, folder, kind, newSet);
            }
            Cvx::GenCheck(ERR_PATTERN_SET_REPLACED, folder, kind);
        }
    }
    isCommitted = true;
    fsync(*parent);
    Step("exchanged");
    std::string failure;
    if (hasOldSet)
        RemoveTree(*parent, newName, {}, bounds, failure);
    Step("old set removed");
    if (!failure.empty())
        Cvx::GenCheck(ERR_PATTERN_SET_NOT_REMOVED, folder, newSet, failure);
}

void CReplacedFolder::Step(std::string_view name) const {
    if (afterStep)
        afterStep(name);
}

const std::string& Unlinked(const std::string& path) {
    if (struct stat status{}; lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && unlink(path.c_str()) != 0)
        Cvx::GenCheckLastError(path, "write");
    return path;
}

}  // namespace Draveth::Patterns
