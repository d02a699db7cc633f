#include "ReplacedFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "FolderAccess.h"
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
    /// Immutable or append-only, which neither a copy nor a removal can be.
    bool isFixed = false;

    bool operator==(const CSetEntry&) const = default;
};

namespace {

constexpr std::string_view NewSetEnd = ".new";
/// What a new set is made in; earlier versions named it after their process number.
constexpr std::string_view NewSetDraw = ".draveth-";
constexpr size_t NewSetLetters = 12;
/// A new set kept beside an old one that changed while it was trained, and an old one that changed after it was
/// compared: no stopped run's, which a run would remove.
constexpr std::string_view KeptSetEnd = ".trained";
constexpr std::string_view KeptOldSetEnd = ".old";
/// Files are copied through a buffer of this size, however large they are.
constexpr size_t CopyBuffer = size_t{1} << 16;
/// A place in a set is named in a message by its start and end beyond this length.
constexpr size_t ShownPlace = 160;
constexpr unsigned Described = STATX_BASIC_STATS | STATX_MNT_ID;

constexpr Cvx::CError ERR_PATTERN_SET_SPECIAL_FILE{"ERR_PATTERN_SET_SPECIAL_FILE"};
constexpr Cvx::CError ERR_PATTERN_SET_MOUNTED{"ERR_PATTERN_SET_MOUNTED"};
constexpr Cvx::CError ERR_PATTERN_SET_FIXED{"ERR_PATTERN_SET_FIXED"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_OWN{"ERR_PATTERN_SET_NOT_OWN"};
constexpr Cvx::CError ERR_PATTERN_SET_BY_PATH{"ERR_PATTERN_SET_BY_PATH"};
constexpr Cvx::CError ERR_PATTERN_SET_NO_EXCHANGE{"ERR_PATTERN_SET_NO_EXCHANGE"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_EXCHANGED{"ERR_PATTERN_SET_NOT_EXCHANGED"};
constexpr Cvx::CError ERR_PATTERN_SET_ATTRIBUTE{"ERR_PATTERN_SET_ATTRIBUTE"};
constexpr Cvx::CError ERR_PATTERN_SET_CHANGED{"ERR_PATTERN_SET_CHANGED"};
constexpr Cvx::CError ERR_PATTERN_SET_OLD_CHANGED{"ERR_PATTERN_SET_OLD_CHANGED"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_REMOVED{"ERR_PATTERN_SET_NOT_REMOVED"};
constexpr Cvx::CError ERR_PATTERN_SET_REPLACED{"ERR_PATTERN_SET_REPLACED"};
constexpr Cvx::CError ERR_PATTERN_SET_NEW_MOVED{"ERR_PATTERN_SET_NEW_MOVED"};

/// The set's name as the names beside it begin, cut so that the longest of them fits in a folder's entry.
std::string Stem(const std::string& name) {
    constexpr size_t Room = NAME_MAX - 1 - NewSetDraw.size() - NewSetLetters - KeptSetEnd.size();
    size_t size = std::min(name.size(), Room);
    // Not within a letter of UTF-8.
    while (size > 0 && size < name.size() && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
        size--;
    return name.substr(0, size);
}

/// A new set beside the folder named `name`: by the process that made it in the old form, or by a drawn name.
struct CNewSetName {
    pid_t maker = 0;
    bool isDrawn = false;
};

std::optional<CNewSetName> ParseNewSetName(std::string_view entry, std::string_view name) {
    const std::string prefix = "." + Stem(std::string(name));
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

std::string Beside(const std::string& parentPath, const std::string& name) {
    return parentPath == "." ? name : parentPath + "/" + name;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

/// A place deep in a set, named by its start and its end.
std::string Shortened(const std::string& place) {
    if (place.size() <= ShownPlace)
        return place;
    return place.substr(0, ShownPlace / 2) + "/.../" + place.substr(place.size() - ShownPlace / 2);
}

std::string ShownIn(const CSetBounds& bounds, const std::string& place) {
    return place.empty() ? bounds.shown : bounds.shown + "/" + Shortened(place);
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

bool IsSame(const struct statx& one, const struct statx& other) {
    return one.stx_ino == other.stx_ino && one.stx_dev_major == other.stx_dev_major &&
           one.stx_dev_minor == other.stx_dev_minor;
}

/// Whether the folder's entry `name` is the open folder `held`.
bool Holds(int folder, const std::string& name, int held) {
    struct statx named {};
    return statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, Described, &named) == 0 && IsSame(named, StatusOf(held));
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
std::vector<std::string> NamesIn(int folder, const std::string& shown) {
    // A descriptor of its own, as listing moves the place of reading.
    const int own = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = own < 0 ? nullptr : fdopendir(own);
    if (listing == nullptr) {
        const int error = errno;
        if (own >= 0)
            close(own);
        errno = error;
        Cvx::GenCheckLastError(shown, "read");
    }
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
        Cvx::GenCheckLastError(ShownIn(bounds, place), "read");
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
            IsMounted(status, bounds),
            (status.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0};
}

// A set holds files, folders and links on its own file system: a pipe would keep the run waiting, a device without
// end fill the memory, and a mount would be copied, and removed, as if it were the set's. An immutable or append-only
// entry could be neither copied as it is nor removed with the old set.
void Refuse(const CSetEntry& entry, const CSetBounds& bounds) {
    if (entry.isMounted)
        Cvx::GenCheck(ERR_PATTERN_SET_MOUNTED, bounds.shown, Shortened(entry.name));
    if (!S_ISREG(entry.mode) && !S_ISDIR(entry.mode) && !S_ISLNK(entry.mode))
        Cvx::GenCheck(ERR_PATTERN_SET_SPECIAL_FILE, bounds.shown, Shortened(entry.name), Cvx::KindOf(entry.mode));
    if (entry.isFixed && entry.name.empty())
        Cvx::GenCheck(Cvx::ERR_FILE, bounds.shown, "replace the folder", "it is immutable or append-only");
    if (entry.isFixed)
        Cvx::GenCheck(ERR_PATTERN_SET_FIXED, bounds.shown, Shortened(entry.name));
}

// Whoever else may rename what is in a folder could put another user's folder, or a link, where the run removes or
// writes: so the set, its folders and the folder above must be this user's alone.
void CheckOwn(int folder, const std::string& shown, bool isAbove, const CSetBounds& bounds) {
    if (const std::string others = OthersWhoMayChange(folder, isAbove); !others.empty())
        Cvx::GenCheck(ERR_PATTERN_SET_NOT_OWN, bounds.shown, shown, others);
}

// A copy belongs to whom the original does, where this process may give it, with all its mode: a group's set stays
// the group's. The owner goes first, as a change of owner clears the set-group bit.
void KeepOwnerAndMode(int copy, uint32_t owner, uint32_t group, uint32_t mode) {
    if (fchown(copy, owner, group) != 0 && fchown(copy, -1, group) != 0) {
        // Neither is this process's to give: the copy stays the trainer's, as a new file would.
    }
    fchmod(copy, mode & 07777);
}

// Access lists and other extended attributes go with the copy; one that cannot be given is named, as the new set
// would lose it. One that the copy has already, as a security label that the system gives new files, is left.
void KeepAttributes(int from, int to, const std::string& shown) {
    std::vector<char> names(1024);
    ssize_t listed = 0;
    while ((listed = flistxattr(from, names.data(), names.size())) < 0 && errno == ERANGE)
        names.resize(2 * names.size());
    if (listed <= 0)
        return;
    std::vector<uint8_t> value, present;
    for (const char* attribute = names.data(); attribute < names.data() + listed;
         attribute += std::strlen(attribute) + 1) {
        ssize_t size = fgetxattr(from, attribute, nullptr, 0);
        value.resize(std::max<ssize_t>(size, 0));
        if (size < 0 || (size = fgetxattr(from, attribute, value.data(), value.size())) < 0)
            continue;
        value.resize(size);
        present.resize(value.size() + 1);
        if (fgetxattr(to, attribute, present.data(), present.size()) == size &&
            std::equal(value.begin(), value.end(), present.begin()))
            continue;
        if (fsetxattr(to, attribute, value.data(), value.size(), 0) != 0)
            Cvx::GenCheck(ERR_PATTERN_SET_ATTRIBUTE, shown, attribute, std::strerror(errno));
    }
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

// Only the parts of a file that hold data are copied, so that its holes stay holes. Each file is flushed, so that the
// exchange finds the whole set on the disk and a full disk is named as such.
void CopyFile(int from, int to, const std::string& name, const CSetEntry& entry, const CSetBounds& bounds,
              const std::string& shown) {
    const std::string original = ShownIn(bounds, entry.name);
    const CDescriptor in(openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (!in.IsOpen() || fstat(*in, &opened) != 0)
        Cvx::GenCheckLastError(original, "read");
    // What took the file's place since it was looked at.
    if (!S_ISREG(opened.st_mode))
        Refuse({entry.name, opened.st_mode}, bounds);
    const CDescriptor out(openat(to, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.IsOpen())
        Cvx::GenCheckLastError(shown, "create");
    std::vector<char> buffer(CopyBuffer);
    for (off_t at = 0; at < opened.st_size;) {
        // A file system that does not know holes has its files as one part of data.
        off_t data = lseek(*in, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break;
        data = data < 0 ? at : data;
        off_t hole = lseek(*in, data, SEEK_HOLE);
        hole = hole < 0 ? opened.st_size : std::min<off_t>(hole, opened.st_size);
        for (off_t place = data; place < hole;) {
            const ssize_t got = pread(*in, buffer.data(), std::min<off_t>(buffer.size(), hole - place), place);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                Cvx::GenCheckLastError(original, "read");
            if (got == 0)
                break;
            for (ssize_t written = 0, put = 0; written < got; written += std::max<ssize_t>(put, 0)) {
                if ((put = pwrite(*out, buffer.data() + written, got - written, place + written)) < 0 && errno != EINTR)
                    Cvx::GenCheckLastError(shown, "write");
            }
            place += got;
        }
        at = std::max(hole, data + 1);
    }
    if (ftruncate(*out, opened.st_size) != 0)
        Cvx::GenCheckLastError(shown, "write");
    KeepOwnerAndMode(*out, entry.owner, entry.group, entry.mode);
    KeepAttributes(*in, *out, original);
    if (fsync(*out) != 0)
        Cvx::GenCheckLastError(shown, "write");
}

// A walk holds its own folder and the one it copies into, not those of every level above, which it opens again by
// ".." on its way back: a deep set does not take a descriptor a level.
void ComeBack(CDescriptor& folder, const CDescriptor& inner, const struct statx& was, const std::string& shown) {
    folder = CDescriptor(openat(*inner, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.IsOpen())
        Cvx::GenCheckLastError(shown, "read");
    if (!IsSame(StatusOf(*folder), was))
        Cvx::GenCheck(Cvx::ERR_FILE, shown, "read", "it was moved while it was read");
}

/// Walks the open folder `from` of a set, within the set's file system, and gives every entry that it finds. With a
/// folder `to`, it copies each there: links as links, files by their data, and what a set cannot hold refused.
/// Without, it is a survey, which refuses a folder that another user may change.
void Walk(CDescriptor& from, CDescriptor& to, const std::string& place, const CSetBounds& bounds,
          const std::string& copyShown, std::vector<CSetEntry>& entries) {
    const bool isCopy = to.IsOpen();
    for (const std::string& name : NamesIn(*from, ShownIn(bounds, place))) {
        const CSetEntry entry = Describe(*from, name, Within(place, name), bounds);
        entries.push_back(entry);
        const std::string shown = copyShown + "/" + Shortened(entry.name);
        if (isCopy)
            Refuse(entry, bounds);
        if (isCopy && S_ISLNK(entry.mode)) {
            CopyLink(*from, *to, name, entry, shown);
        } else if (isCopy && S_ISREG(entry.mode)) {
            CopyFile(*from, *to, name, entry, bounds, shown);
        } else if (S_ISDIR(entry.mode) && !entry.isMounted) {
            if (isCopy && mkdirat(*to, name.c_str(), 0700) != 0)
                Cvx::GenCheckLastError(shown, "create the folder");
            CDescriptor inner(OpenFolder(*from, name)), copy(isCopy ? OpenFolder(*to, name) : -1);
            if (!inner.IsOpen() || copy.IsOpen() != isCopy)
                Cvx::GenCheckLastError(isCopy && inner.IsOpen() ? shown : ShownIn(bounds, entry.name), "read");
            if (!isCopy)
                CheckOwn(*inner, ShownIn(bounds, entry.name), false, bounds);
            const struct statx fromStatus = StatusOf(*from), toStatus = isCopy ? StatusOf(*to) : fromStatus;
            from = CDescriptor(), to = CDescriptor();
            Walk(inner, copy, entry.name, bounds, copyShown, entries);
            ComeBack(from, inner, fromStatus, ShownIn(bounds, place));
            if (isCopy) {
                ComeBack(to, copy, toStatus, copyShown);
                // Its mode once it is filled, which a folder that may not be written to allows no sooner.
                KeepOwnerAndMode(*copy, entry.owner, entry.group, entry.mode);
                KeepAttributes(*inner, *copy, ShownIn(bounds, entry.name));
                fsync(*copy);
            }
        }
    }
}

/// A second descriptor of an open folder, for a walk that closes and opens again what it is given.
CDescriptor Again(const CDescriptor& folder) {
    return CDescriptor(fcntl(*folder, F_DUPFD_CLOEXEC, 0));
}

std::vector<CSetEntry> Survey(const CDescriptor& set, const CSetBounds& bounds) {
    std::vector<CSetEntry> entries;
    CDescriptor from = Again(set), none;
    Walk(from, none, {}, bounds, {}, entries);
    return entries;
}

/// Empties an open folder, within the set's file system: what fails is said in `failure`, and the rest removed.
void Empty(CDescriptor& folder, const std::string& place, const CSetBounds& bounds, std::string& failure) {
    std::vector<std::string> names;
    try {
        names = NamesIn(*folder, ShownIn(bounds, place));
    } catch (const std::exception& error) {
        failure = failure.empty() ? std::string("could not be read (") + error.what() + ")" : failure;
        return;
    }
    for (const std::string& name : names) {
        const std::string inner = Within(place, name);
        const auto fail = [&](const std::string& why) {
            if (failure.empty())
                failure = Quoted(Shortened(inner)) + " in it " + why;
        };
        struct statx status {};
        if (statx(*folder, name.c_str(), AT_SYMLINK_NOFOLLOW, Described, &status) != 0)
            continue;
        if (IsMounted(status, bounds)) {
            fail("is a mount point");
            continue;
        }
        const bool isFolder = S_ISDIR(status.stx_mode);
        if (isFolder) {
            CDescriptor opened(OpenFolder(*folder, name));
            if (!opened.IsOpen() || !IsSame(StatusOf(*opened), status)) {
                fail("could not be opened");
                continue;
            }
            const struct statx was = StatusOf(*folder);
            folder = CDescriptor();
            Empty(opened, inner, bounds, failure);
            try {
                ComeBack(folder, opened, was, ShownIn(bounds, place));
            } catch (const std::exception& error) {
                fail(error.what());
                return;
            }
        }
        if (unlinkat(*folder, name.c_str(), isFolder ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
            fail(std::string("could not be removed (") + std::strerror(errno) + ")");
    }
}

// Removes the folder that was checked, by its open descriptor, and its name only while the name holds it.
void RemoveHeld(int parent, const std::string& name, const CDescriptor& held, const CSetBounds& bounds,
                std::string& failure) {
    if (!Holds(parent, name, *held)) {
        failure = "it was moved";
        return;
    }
    CDescriptor folder = Again(held);
    Empty(folder, {}, bounds, failure);
    if (failure.empty() && Holds(parent, name, *held) && unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0 &&
        errno != ENOENT)
        failure = std::string("it could not be removed (") + std::strerror(errno) + ")";
}

// A run that was stopped leaves its new set, or after the exchange the old one, under its own name. A run holds a lock
// on its new set while it lives, whatever container it runs in, so a set that can be locked is a stopped run's; one of
// a file system without locks is taken only in the old form, by its maker's number when that process is gone. Only a
// folder of this user's is taken, which no other user can have put there, as the folder above lets no one else rename.
void RemoveStoppedRuns(int parent, const std::string& name, const CSetBounds& bounds) {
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
        const struct statx status = StatusOf(*folder);
        std::string failure;
        if (isFree && status.stx_uid == geteuid() && !IsMounted(status, bounds))
            RemoveHeld(parent, entry, folder, bounds, failure);
    }
}

/// The first difference between the entries that were copied and those found now, or nothing. The files that the
/// run's own report goes into are not compared.
std::string FirstChange(const std::vector<CSetEntry>& copied, const std::vector<CSetEntry>& found,
                        const std::vector<std::string>& ownOutputs) {
    std::map<std::string, const CSetEntry*> before;
    for (const CSetEntry& entry : copied)
        before[entry.name] = &entry;
    for (const std::string& output : ownOutputs)
        before.erase(output);
    for (const CSetEntry& entry : found) {
        if (std::ranges::count(ownOutputs, entry.name) != 0)
            continue;
        const auto was = before.find(entry.name);
        if (was == before.end())
            return Quoted(Shortened(entry.name)) + " was added";
        if (!(*was->second == entry))
            return Quoted(Shortened(entry.name)) + " was changed";
        before.erase(was);
    }
    return before.empty() ? std::string() : Quoted(Shortened(before.begin()->first)) + " was removed";
}

// Where the system gives no link to an open folder, the new set is written by its path, which must then pass only
// through folders that no other user can change: no link, no "..", and above the set only folders of this user's or
// root's that others cannot write in, or only with the sticky bit.
void CheckWrittenPath(int parent, const std::string& parentPath, const CSetBounds& bounds) {
    std::string prefix;
    for (const auto& part : std::filesystem::path(parentPath)) {
        prefix = prefix.empty() || prefix == "/" ? prefix + part.native() : prefix + "/" + part.native();
        struct stat status {};
        if (part == "..")
            Cvx::GenCheck(ERR_PATTERN_SET_BY_PATH, bounds.shown, prefix, "which leads up from a folder");
        if (lstat(prefix.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            Cvx::GenCheck(ERR_PATTERN_SET_BY_PATH, bounds.shown, prefix, "which is a link");
    }
    CDescriptor folder(fcntl(parent, F_DUPFD_CLOEXEC, 0));
    std::string shown = parentPath;
    for (CDescriptor above; folder.IsOpen(); folder = std::move(above), shown += "/..") {
        if (const std::string others = OthersWhoMayChange(*folder, true); !others.empty())
            Cvx::GenCheck(ERR_PATTERN_SET_BY_PATH, bounds.shown, shown, "which " + others);
        above = CDescriptor(openat(*folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // The root is its own folder above.
        if (above.IsOpen() && IsSame(StatusOf(*above), StatusOf(*folder)))
            break;
    }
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
    // An empty name is no folder at all, not the root that "$DIR/" would name.
    if (folder.empty())
        Cvx::GenCheck(Cvx::ERR_FILE, folder, "replace the folder", "no folder was named");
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
    CheckOwn(*parent, parentPath, true, bounds);
    if (hasOldSet) {
        oldSet = CDescriptor(OpenFolder(*parent, name));
        if (!oldSet.IsOpen())
            Cvx::GenCheckLastError(folder, "read");
        CSetEntry setEntry = Describe(*parent, name, {}, bounds);
        if (setEntry.isMounted)
            Cvx::GenCheck(Cvx::ERR_FILE, folder, "replace the folder",
                          "it is a mount point, and a set made beside it cannot take its place");
        Refuse(setEntry, bounds);
        CheckOwn(*oldSet, folder, false, bounds);
        const std::vector<CSetEntry> entries = Survey(oldSet, bounds);
        // A report or log of this run's sent into the set changes while it trains.
        struct stat outputs[2] = {};
        for (int output = 0; output < 2; output++)
            fstat(output + 1, &outputs[output]);
        for (const CSetEntry& entry : entries) {
            Refuse(entry, bounds);
            for (const struct stat& output : outputs)
                if (S_ISREG(entry.mode) && S_ISREG(output.st_mode) && output.st_ino == entry.inode &&
                    output.st_dev == makedev(above.stx_dev_major, above.stx_dev_minor))
                    ownOutputs.push_back(entry.name);
        }
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        freshMode = 0777 & ~mask;
    }
    RemoveStoppedRuns(*parent, name, bounds);
    // A drawn name, as two runs on one set in two containers may have one number. It is held until the process ends,
    // however it ends; one that another run's tidying took between its making and its lock is drawn again. Until the
    // commit the new set is the trainer's alone.
    const std::string stem = "." + Stem(name);
    constexpr int MaxDraws = 8;
    for (int draw = 0; draw < MaxDraws && !lock.IsOpen(); draw++) {
        newName = stem + Cvx::DrawTemporaryName(NewSetEnd);
        newSet = Beside(parentPath, newName);
        if (mkdirat(*parent, newName.c_str(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            Cvx::GenCheckLastError(folder, "create the folder");
        }
        lock = CDescriptor(OpenFolder(*parent, newName));
        if (lock.IsOpen() && (flock(*lock, LOCK_EX | LOCK_NB) != 0 || !Holds(*parent, newName, *lock)))
            lock = CDescriptor();
    }
    if (!lock.IsOpen())
        Cvx::GenCheckLastError(folder, "create the folder");
    try {
        // A file system that cannot exchange two folders is found with two empty ones, before any training.
        const std::string probe = stem + Cvx::DrawTemporaryName(NewSetEnd);
        if (mkdirat(*parent, probe.c_str(), 0700) != 0)
            Cvx::GenCheckLastError(folder, "create the folder");
        const bool canExchange = renameat2(*parent, newName.c_str(), *parent, probe.c_str(), RENAME_EXCHANGE) == 0 &&
                                 renameat2(*parent, newName.c_str(), *parent, probe.c_str(), RENAME_EXCHANGE) == 0;
        const int error = errno;
        unlinkat(*parent, probe.c_str(), AT_REMOVEDIR);
        if (!canExchange)
            Cvx::GenCheck(ERR_PATTERN_SET_NO_EXCHANGE, folder, std::strerror(error));
        // The folders above the one that holds the set may be others', who could rename them and put a link in their
        // place, which saves by the new set's path would follow: the set is written through its open folder.
        const std::string held = "/proc/self/fd/" + std::to_string(*lock);
        struct stat linked {
        }, made{};
        const bool isHeld = stat(held.c_str(), &linked) == 0 && fstat(*lock, &made) == 0 &&
                            linked.st_ino == made.st_ino && linked.st_dev == made.st_dev;
        if (!isHeld)
            CheckWrittenPath(*parent, parentPath, bounds);
        writtenSet = isHeld ? held : newSet;
        Step("made");
        if (hasOldSet) {
            CDescriptor from = Again(oldSet), to = Again(lock);
            Walk(from, to, {}, bounds, newSet, copied);
            // The files made in it are the old set's group's.
            const struct statx set = StatusOf(*oldSet);
            if (fchown(*lock, -1, set.stx_gid) != 0) {
                // Not this process's to give: they are the trainer's group's, as new files would be.
            }
            fchmod(*lock, S_IRWXU | (set.stx_mode & S_ISGID));
            fsync(*lock);
            Step("copied");
        }
    } catch (...) {
        // The destructor does not run for a constructor that throws.
        std::string failure;
        RemoveHeld(*parent, newName, lock, bounds, failure);
        throw;
    }
}

CReplacedFolder::~CReplacedFolder() {
    std::string failure;
    if (!isCommitted && lock.IsOpen())
        RemoveHeld(*parent, newName, lock, bounds, failure);
}

std::string CReplacedFolder::Shown(std::string_view message) const {
    std::string text(message);
    if (writtenSet == newSet)
        return text;
    std::string shown = folder;
    while (shown.size() > 1 && shown.ends_with('/'))
        shown.pop_back();
    for (const char after : {'/', '"'}) {
        const std::string written = writtenSet + after;
        for (size_t at = 0; (at = text.find(written, at)) != std::string::npos; at += shown.size() + 1)
            text.replace(at, written.size(), shown + after);
    }
    return text;
}

// Under a name that no run removes, beside the set, and named in the message that follows.
void CReplacedFolder::KeepAside(const CDescriptor& held, std::string_view end) {
    isCommitted = true;
    const std::string kept = Stem(name) + Cvx::DrawTemporaryName(end);
    if (Holds(*parent, newName, *held) &&
        renameat2(*parent, newName.c_str(), *parent, kept.c_str(), RENAME_NOREPLACE) == 0)
        newSet = Beside(parentPath, kept);
}

// What was added to the set or changed in it while it was trained would be lost at the exchange: the set is left as it
// is, and the new one kept beside it under a name that no run removes. So is a set whose place another file took.
void CReplacedFolder::KeepUnchangedSet() {
    struct statx placed {};
    const bool isThere = statx(*parent, name.c_str(), AT_SYMLINK_NOFOLLOW, Described, &placed) == 0;
    if (!isThere || !IsSame(placed, StatusOf(*oldSet))) {
        const std::string kind = !isThere                   ? std::string("nothing")
                                 : S_ISDIR(placed.stx_mode) ? std::string("another folder")
                                                            : std::string(Cvx::KindOf(placed.stx_mode));
        KeepAside(lock, KeptSetEnd);
        Cvx::GenCheck(ERR_PATTERN_SET_REPLACED, folder, kind, newSet);
    }
    std::string change;
    try {
        change = FirstChange(copied, Survey(oldSet, bounds), ownOutputs);
    } catch (const std::exception& error) {
        change = std::string("it could not be read again (") + error.what() + ")";
    }
    if (change.empty())
        return;
    KeepAside(lock, KeptSetEnd);
    Cvx::GenCheck(ERR_PATTERN_SET_CHANGED, folder, change, newSet);
}

// A save keeps a file's permissions but not its set-user, set-group and sticky bits, nor its access list and other
// attributes, which the copy had. The training saves files at the top of the set only; those below are the copies.
void CReplacedFolder::KeepAttributesOfRewrittenFiles() const {
    for (const CSetEntry& entry : copied) {
        if (!S_ISREG(entry.mode) || entry.name.find('/') != std::string::npos ||
            std::ranges::count(ownOutputs, entry.name) != 0)
            continue;
        const CDescriptor original(openat(*oldSet, entry.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        const CDescriptor saved(openat(*lock, entry.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat was {
        }, now{};
        if (!original.IsOpen() || !saved.IsOpen() || fstat(*original, &was) != 0 || was.st_ino != entry.inode ||
            fstat(*saved, &now) != 0 || !S_ISREG(now.st_mode))
            continue;
        if ((entry.mode & 07000) != 0 && now.st_uid == entry.owner && now.st_gid == entry.group)
            fchmod(*saved, (now.st_mode & 0777) | (entry.mode & 07000));
        KeepAttributes(*original, *saved, bounds.shown + "/" + entry.name);
    }
}

// The new set takes the set folder's own owner, group, mode and attributes as they are now, which the user may have
// changed while it trained; a set made anew, the mode that the folder would have been made with.
void CReplacedFolder::GiveSetItsOwnEntry() {
    if (!hasOldSet) {
        fchmod(*lock, freshMode | (StatusOf(*lock).stx_mode & S_ISGID));
        return;
    }
    const struct statx set = StatusOf(*oldSet);
    KeepOwnerAndMode(*lock, set.stx_uid, set.stx_gid, set.stx_mode);
    KeepAttributes(*oldSet, *lock, folder);
}

void CReplacedFolder::Commit() {
    // Another folder, or a link, put under the new set's name while it was trained would take the set's place at the
    // exchange: the set is left as it is, and what is there too.
    if (!Holds(*parent, newName, *lock)) {
        isCommitted = true;
        Cvx::GenCheck(ERR_PATTERN_SET_NEW_MOVED, folder, newSet);
    }
    if (hasOldSet) {
        KeepAttributesOfRewrittenFiles();
        KeepUnchangedSet();
        // The run's own report goes on into the set that takes the old one's place.
        for (const std::string& output : ownOutputs)
            renameat(*oldSet, output.c_str(), *lock, output.c_str());
    }
    GiveSetItsOwnEntry();
    fsync(*lock);
    // One exchange of names puts the whole new set in place, with nothing between; the old set is then where the new
    // one was made, and goes.
    Step("checked");
    if (renameat2(*parent, newName.c_str(), *parent, name.c_str(), hasOldSet ? RENAME_EXCHANGE : RENAME_NOREPLACE) !=
        0) {
        // Two renames in its place would leave a moment with no set at all: the new one is kept beside it.
        const int error = errno;
        if (error != EINVAL && error != ENOSYS && error != EXDEV) {
            errno = error;
            Cvx::GenCheckLastError(folder, "replace the folder");
        }
        KeepAside(lock, KeptSetEnd);
        Cvx::GenCheck(ERR_PATTERN_SET_NOT_EXCHANGED, folder, std::strerror(error), newSet);
    }
    // The exchange goes by names: if what stood under them in the moment before it was not the two sets, it is undone
    // and the new set, wherever it is, named.
    if (!Holds(*parent, name, *lock) || (hasOldSet && !Holds(*parent, newName, *oldSet))) {
        if (hasOldSet)
            renameat2(*parent, newName.c_str(), *parent, name.c_str(), RENAME_EXCHANGE);
        else
            renameat2(*parent, name.c_str(), *parent, newName.c_str(), RENAME_NOREPLACE);
        isCommitted = true;
        Cvx::GenCheck(ERR_PATTERN_SET_NEW_MOVED, folder, newSet);
    }
    isCommitted = true;
    fsync(*parent);
    Step("exchanged");
    if (!hasOldSet)
        return;
    // What was saved into the old set after it was compared, or after the exchange through a folder open in it, would
    // go with it: it is compared once more, and kept if it changed.
    std::string change;
    try {
        change = FirstChange(copied, Survey(oldSet, bounds), ownOutputs);
    } catch (const std::exception& error) {
        change = std::string("it could not be read again (") + error.what() + ")";
    }
    if (!change.empty()) {
        KeepAside(oldSet, KeptOldSetEnd);
        Cvx::GenCheck(ERR_PATTERN_SET_OLD_CHANGED, folder, change, newSet);
    }
    std::string failure;
    RemoveHeld(*parent, newName, oldSet, bounds, failure);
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
