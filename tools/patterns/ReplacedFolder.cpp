#include "ReplacedFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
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
    /// Its name in its folder, and that folder's entry in the walk's list, or -1 for the set itself.
    std::string name;
    int parent = -1;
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
constexpr Cvx::CError ERR_PATTERN_SET_OTHERS_LINK{"ERR_PATTERN_SET_OTHERS_LINK"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_MOVABLE{"ERR_PATTERN_SET_NOT_MOVABLE"};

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

/// The names in an open folder, in order, or false with the error in errno.
bool ListNames(int folder, std::vector<std::string>& names) {
    names.clear();
    // A descriptor of its own, as listing moves the place of reading.
    const int own = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = own < 0 ? nullptr : fdopendir(own);
    if (listing == nullptr) {
        const int error = errno;
        if (own >= 0)
            close(own);
        errno = error;
        return false;
    }
    errno = 0;
    while (const dirent* entry = readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    const int error = errno;
    closedir(listing);
    errno = error;
    std::ranges::sort(names);
    return error == 0;
}

std::vector<std::string> NamesIn(int folder, const std::string& shown) {
    std::vector<std::string> names;
    if (!ListNames(folder, names))
        Cvx::GenCheckLastError(shown, "read");
    return names;
}

/// The place in the set of the entry `index` of a walk, as "fonts/Serif.pat"; the set itself for -1.
std::string PlaceOf(const std::vector<CSetEntry>& entries, int index) {
    std::vector<int> chain;
    for (int at = index; at >= 0; at = entries[at].parent)
        chain.push_back(at);
    std::string place;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at)
        place += (place.empty() ? "" : "/") + entries[*at].name;
    return place;
}

CSetEntry Describe(int folder, const std::string& name, int parent, const std::string& place,
                   const CSetBounds& bounds) {
    struct statx status {};
    if (statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, Described, &status) != 0)
        Cvx::GenCheckLastError(ShownIn(bounds, place), "read");
    // A folder's times follow its entries, which are compared themselves.
    const auto nanoseconds = [&](const statx_timestamp& time) {
        return S_ISDIR(status.stx_mode) ? 0 : time.tv_sec * 1'000'000'000 + time.tv_nsec;
    };
    CSetEntry entry;
    entry.name = name;
    entry.parent = parent;
    entry.mode = status.stx_mode;
    entry.owner = status.stx_uid;
    entry.group = status.stx_gid;
    entry.inode = status.stx_ino;
    entry.size = status.stx_size;
    entry.modified = nanoseconds(status.stx_mtime);
    entry.changed = nanoseconds(status.stx_ctime);
    entry.isMounted = IsMounted(status, bounds);
    entry.isFixed = (status.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
    return entry;
}

// A set holds files, folders and links on its own file system: a pipe would keep the run waiting, a device without
// end fill the memory, and a mount would be copied, and removed, as if it were the set's. An immutable or append-only
// entry could be neither copied as it is nor removed with the old set. `place` is the entry's in the set.
void Refuse(const CSetEntry& entry, const std::string& place, const CSetBounds& bounds) {
    if (entry.isMounted)
        Cvx::GenCheck(ERR_PATTERN_SET_MOUNTED, bounds.shown, Shortened(place));
    if (!S_ISREG(entry.mode) && !S_ISDIR(entry.mode) && !S_ISLNK(entry.mode))
        Cvx::GenCheck(ERR_PATTERN_SET_SPECIAL_FILE, bounds.shown, Shortened(place), Cvx::KindOf(entry.mode));
    if (entry.isFixed && place.empty())
        Cvx::GenCheck(Cvx::ERR_FILE, bounds.shown, "replace the folder", "it is immutable or append-only");
    if (entry.isFixed)
        Cvx::GenCheck(ERR_PATTERN_SET_FIXED, bounds.shown, Shortened(place));
}

// Whoever else may rename what is in a folder could put another user's folder, or a link, where the run removes or
// writes: so the set, its folders and the folder above must be this user's alone.
void CheckOwn(int folder, const std::string& shown, bool isAbove, const CSetBounds& bounds) {
    if (const std::string others = OthersWhoMayChange(folder, isAbove); !others.empty())
        Cvx::GenCheck(ERR_PATTERN_SET_NOT_OWN, bounds.shown, shown, others);
}

// A folder that the run makes is the trainer's alone until the commit, whatever the umask, and has no access list that
// it would take from the folder it is made in: the set gets the old one's, or none beyond its mode. A set-group bit
// that it took from there stays, for the files made in it.
void MakePrivate(int folder) {
    fremovexattr(folder, "system.posix_acl_access");
    fremovexattr(folder, "system.posix_acl_default");
    fchmod(folder, S_IRWXU | (StatusOf(folder).stx_mode & S_ISGID));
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

// The flags of an inode that its owner may set, as "no dump" and "no access times", go with the copy; those that
// cannot be given are named, as the new set would lose them.
void KeepFlags(int from, int to, const std::string& shown) {
    constexpr int Kept =
        FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL | FS_DIRSYNC_FL | FS_NOCOMP_FL | FS_COMPR_FL | FS_NOCOW_FL;
    int flags = 0, present = 0;
    if (ioctl(from, FS_IOC_GETFLAGS, &flags) != 0 || (flags & Kept) == 0)
        return;
    if (ioctl(to, FS_IOC_GETFLAGS, &present) == 0 && (present & Kept) == (flags & Kept))
        return;
    present = (present & ~Kept) | (flags & Kept);
    if (ioctl(to, FS_IOC_SETFLAGS, &present) != 0)
        Cvx::GenCheck(ERR_PATTERN_SET_ATTRIBUTE, shown, "lsattr flags", std::strerror(errno));
}

// A copy that fails is named by the set's own file, as the new set it was copied into goes with the failure.
void CopyLink(int from, int to, const std::string& name, const CSetEntry& entry, const std::string& shown) {
    std::string text(std::max<size_t>(entry.size + 1, 256), '\0');
    ssize_t length = 0;
    while ((length = readlinkat(from, name.c_str(), text.data(), text.size())) == static_cast<ssize_t>(text.size()))
        text.resize(2 * text.size());
    if (length < 0)
        Cvx::GenCheckLastError(shown, "read");
    text.resize(length);
    if (symlinkat(text.c_str(), to, name.c_str()) != 0)
        Cvx::GenCheckLastError(shown, "copy");
    if (fchownat(to, name.c_str(), entry.owner, entry.group, AT_SYMLINK_NOFOLLOW) != 0)
        fchownat(to, name.c_str(), -1, entry.group, AT_SYMLINK_NOFOLLOW);
}

// Only the parts of a file that hold data are copied, so that its holes stay holes. Each file is flushed, so that the
// exchange finds the whole set on the disk and a full disk is named as such.
void CopyFile(int from, int to, const std::string& name, const CSetEntry& entry, const std::string& place,
              const CSetBounds& bounds) {
    const std::string original = ShownIn(bounds, place), &shown = original;
    const CDescriptor in(openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (!in.IsOpen() || fstat(*in, &opened) != 0)
        Cvx::GenCheckLastError(original, "read");
    // What took the file's place since it was looked at.
    if (!S_ISREG(opened.st_mode)) {
        CSetEntry taken = entry;
        taken.mode = opened.st_mode, taken.isMounted = false, taken.isFixed = false;
        Refuse(taken, place, bounds);
    }
    const CDescriptor out(openat(to, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.IsOpen())
        Cvx::GenCheckLastError(shown, "copy");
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
                    Cvx::GenCheckLastError(shown, "copy");
            }
            place += got;
        }
        at = std::max(hole, data + 1);
    }
    if (ftruncate(*out, opened.st_size) != 0)
        Cvx::GenCheckLastError(shown, "copy");
    KeepOwnerAndMode(*out, entry.owner, entry.group, entry.mode);
    KeepAttributes(*in, *out, original);
    KeepFlags(*in, *out, original);
    if (fsync(*out) != 0)
        Cvx::GenCheckLastError(shown, "copy");
}

/// A second descriptor of an open folder, for a walk that closes and opens again what it is given.
CDescriptor Again(const CDescriptor& folder) {
    return CDescriptor(fcntl(*folder, F_DUPFD_CLOEXEC, 0));
}

/// A folder that a walk is in: the names that it has still to take, its entry in the walk's list (-1 for the set
/// itself), what it and its copy were when the walk went in, so that they are known again when it comes back up by
/// "..", and how long the place of the folder above it is.
struct CWalkLevel {
    std::vector<std::string> names;
    size_t next = 0;
    int entry = -1;
    struct statx from {
    }, to{};
    size_t placeAbove = 0;
};

// A walk holds only the folder it is in, and the one it copies into, not those of every level above, which it opens
// again by ".." on its way back: a deep set takes neither a descriptor nor a call a level. Gives what went wrong.
std::string GoUp(CDescriptor& folder, const struct statx& was) {
    CDescriptor above(openat(*folder, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!above.IsOpen())
        return std::strerror(errno);
    if (!IsSame(StatusOf(*above), was))
        return "it was moved while it was read";
    folder = std::move(above);
    return {};
}

/// The place of a walk within the set, as "fonts/bold", which goes down and up by one name.
struct CWalkPlace {
    std::string place;

    size_t Enter(const std::string& name) {
        const size_t above = place.size();
        place = Within(place, name);
        return above;
    }
    /// The name of the folder left.
    std::string Leave(size_t above) {
        std::string name = place.substr(above == 0 ? 0 : above + 1);
        place.resize(above);
        return name;
    }
};

/// Copies the open folder `set` into `into`, within the set's file system: links as links, files by their data, and
/// what a set cannot hold refused. Gives every entry that it copied.
std::vector<CSetEntry> Copy(const CDescriptor& set, const CDescriptor& into, const CSetBounds& bounds) {
    std::vector<CSetEntry> entries;
    CDescriptor from = Again(set), to = Again(into);
    CWalkPlace at;
    std::vector<CWalkLevel> levels;
    levels.push_back({NamesIn(*from, bounds.shown), 0, -1, StatusOf(*from), StatusOf(*to), 0});
    while (!levels.empty()) {
        CWalkLevel& level = levels.back();
        if (level.next == level.names.size()) {
            const int filled = level.entry;
            const size_t above = level.placeAbove;
            levels.pop_back();
            if (levels.empty())
                break;
            // Its mode once it is filled, which a folder that may not be written to allows no sooner.
            const CSetEntry& entry = entries[filled];
            const std::string shown = ShownIn(bounds, at.place);
            KeepOwnerAndMode(*to, entry.owner, entry.group, entry.mode);
            KeepAttributes(*from, *to, shown);
            KeepFlags(*from, *to, shown);
            fsync(*to);
            at.Leave(above);
            for (auto [folder, was] : {std::pair{&from, &levels.back().from}, std::pair{&to, &levels.back().to}})
                if (const std::string failure = GoUp(*folder, *was); !failure.empty())
                    Cvx::GenCheck(Cvx::ERR_FILE, ShownIn(bounds, at.place), "copy", failure);
            continue;
        }
        const std::string name = level.names[level.next++];
        const std::string place = Within(at.place, name), shown = ShownIn(bounds, place);
        entries.push_back(Describe(*from, name, level.entry, place, bounds));
        const CSetEntry entry = entries.back();
        Refuse(entry, place, bounds);
        if (S_ISLNK(entry.mode)) {
            CopyLink(*from, *to, name, entry, shown);
        } else if (S_ISREG(entry.mode)) {
            CopyFile(*from, *to, name, entry, place, bounds);
        } else if (S_ISDIR(entry.mode)) {
            if (mkdirat(*to, name.c_str(), S_IRWXU) != 0)
                Cvx::GenCheckLastError(shown, "copy");
            CDescriptor inner(OpenFolder(*from, name)), copy(OpenFolder(*to, name));
            if (!inner.IsOpen() || !copy.IsOpen())
                Cvx::GenCheckLastError(shown, "copy");
            MakePrivate(*copy);
            from = std::move(inner), to = std::move(copy);
            levels.push_back({NamesIn(*from, shown), 0, static_cast<int>(entries.size()) - 1, StatusOf(*from),
                              StatusOf(*to), at.Enter(name)});
        }
    }
    return entries;
}

/// Every entry of the open folder `set`, within the set's file system. A folder that another user may change is
/// refused.
std::vector<CSetEntry> Survey(const CDescriptor& set, const CSetBounds& bounds) {
    std::vector<CSetEntry> entries;
    CDescriptor from = Again(set);
    CWalkPlace at;
    std::vector<CWalkLevel> levels;
    levels.push_back({NamesIn(*from, bounds.shown), 0, -1, StatusOf(*from), {}, 0});
    while (!levels.empty()) {
        CWalkLevel& level = levels.back();
        if (level.next == level.names.size()) {
            const size_t above = level.placeAbove;
            levels.pop_back();
            if (levels.empty())
                break;
            at.Leave(above);
            if (const std::string failure = GoUp(from, levels.back().from); !failure.empty())
                Cvx::GenCheck(Cvx::ERR_FILE, ShownIn(bounds, at.place), "read", failure);
            continue;
        }
        const std::string name = level.names[level.next++];
        const std::string place = Within(at.place, name);
        entries.push_back(Describe(*from, name, level.entry, place, bounds));
        if (!S_ISDIR(entries.back().mode) || entries.back().isMounted)
            continue;
        const std::string shown = ShownIn(bounds, place);
        CDescriptor inner(OpenFolder(*from, name));
        if (!inner.IsOpen())
            Cvx::GenCheckLastError(shown, "read");
        CheckOwn(*inner, shown, false, bounds);
        from = std::move(inner);
        levels.push_back(
            {NamesIn(*from, shown), 0, static_cast<int>(entries.size()) - 1, StatusOf(*from), {}, at.Enter(name)});
    }
    return entries;
}

/// Empties an open folder, within the set's file system: what fails is said in `failure`, and the rest removed.
void Empty(CDescriptor& folder, const CSetBounds& bounds, std::string& failure) {
    CWalkPlace at;
    const auto fail = [&](const std::string& name, const std::string& why) {
        if (failure.empty())
            failure = Quoted(Shortened(Within(at.place, name))) + " in it " + why;
    };
    std::vector<CWalkLevel> levels(1);
    if (!ListNames(*folder, levels.back().names)) {
        failure = std::string("could not be read (") + std::strerror(errno) + ")";
        return;
    }
    levels.back().from = StatusOf(*folder);
    while (!levels.empty()) {
        CWalkLevel& level = levels.back();
        if (level.next == level.names.size()) {
            const size_t above = level.placeAbove;
            levels.pop_back();
            if (levels.empty())
                break;
            const std::string name = at.Leave(above);
            if (const std::string why = GoUp(folder, levels.back().from); !why.empty()) {
                fail(name, why);
                return;
            }
            if (unlinkat(*folder, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
                fail(name, std::string("could not be removed (") + std::strerror(errno) + ")");
            continue;
        }
        const std::string name = level.names[level.next++];
        struct statx status {};
        if (statx(*folder, name.c_str(), AT_SYMLINK_NOFOLLOW, Described, &status) != 0)
            continue;
        if (IsMounted(status, bounds)) {
            fail(name, "is a mount point");
            continue;
        }
        if (!S_ISDIR(status.stx_mode)) {
            if (unlinkat(*folder, name.c_str(), 0) != 0 && errno != ENOENT)
                fail(name, std::string("could not be removed (") + std::strerror(errno) + ")");
            continue;
        }
        CDescriptor opened(OpenFolder(*folder, name));
        if (!opened.IsOpen() || !IsSame(StatusOf(*opened), status)) {
            fail(name, "could not be opened");
            continue;
        }
        CWalkLevel inner;
        if (!ListNames(*opened, inner.names)) {
            fail(name, std::string("could not be read (") + std::strerror(errno) + ")");
            continue;
        }
        inner.from = status;
        inner.placeAbove = at.Enter(name);
        folder = std::move(opened);
        levels.push_back(std::move(inner));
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
    Empty(folder, bounds, failure);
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

/// Whether two entries found in one place of the set are alike.
bool IsAlike(const CSetEntry& one, CSetEntry other) {
    other.parent = one.parent;
    return one == other;
}

/// The first difference between the entries that were copied and those found now, or nothing. An entry is known by its
/// name in its folder, whose own entry was found alike before it. The files that the run's own report goes into are not
/// compared.
std::string FirstChange(const std::vector<CSetEntry>& copied, const std::vector<CSetEntry>& found,
                        const std::vector<std::string>& ownOutputs) {
    std::map<std::pair<int, std::string_view>, int> before;
    for (size_t index = 0; index < copied.size(); index++)
        before[{copied[index].parent, copied[index].name}] = static_cast<int>(index);
    for (const std::string& output : ownOutputs)
        before.erase({-1, output});
    // What each entry found was in the copy, by its index there.
    std::vector<int> was(found.size(), -1);
    for (size_t index = 0; index < found.size(); index++) {
        const CSetEntry& entry = found[index];
        if (entry.parent < 0 && std::ranges::count(ownOutputs, entry.name) != 0)
            continue;
        const auto known = before.find({entry.parent < 0 ? -1 : was[entry.parent], entry.name});
        if (known == before.end())
            return Quoted(Shortened(PlaceOf(found, static_cast<int>(index)))) + " was added";
        if (!IsAlike(copied[known->second], entry))
            return Quoted(Shortened(PlaceOf(found, static_cast<int>(index)))) + " was changed";
        was[index] = known->second;
        before.erase(known);
    }
    return before.empty() ? std::string() : Quoted(Shortened(PlaceOf(copied, before.begin()->second))) + " was removed";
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

// The set's path is followed link by link, as the system would follow it, and a link of any other user's than this
// one's or root's is refused: in a folder that everyone may write in, it would lead this run, root's too, to a folder
// of that user's choosing. A link that leads to no folder yet has the set made where it leads.
std::string FollowOwnLinks(const std::string& path, const std::string& folder) {
    // As many links as the system itself follows in one path.
    constexpr int MaxLinks = 40;
    std::vector<std::string> parts;
    const auto push = [&](const std::string& text) {
        std::vector<std::string> more;
        for (size_t at = 0; at < text.size();) {
            const size_t end = std::min(text.find('/', at), text.size());
            if (end > at)
                more.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        parts.insert(parts.end(), more.rbegin(), more.rend());
    };
    push(path);
    std::string done = path.starts_with('/') ? "/" : "";
    for (int links = 0; !parts.empty();) {
        const std::string part = std::move(parts.back());
        parts.pop_back();
        const std::string next = done.empty() ? part : done.ends_with('/') ? done + part : done + "/" + part;
        struct stat status {};
        if (part == "." || part == ".." || lstat(next.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            done = next;
            continue;
        }
        if (status.st_uid != geteuid() && status.st_uid != 0)
            Cvx::GenCheck(ERR_PATTERN_SET_OTHERS_LINK, folder, next, UserName(status.st_uid));
        if (++links > MaxLinks)
            Cvx::GenCheck(Cvx::ERR_FILE, folder, "create the folder", std::strerror(ELOOP));
        std::string text(std::max<size_t>(status.st_size + 1, 256), '\0');
        ssize_t length = 0;
        while ((length = readlink(next.c_str(), text.data(), text.size())) == static_cast<ssize_t>(text.size()))
            text.resize(2 * text.size());
        if (length < 0)
            Cvx::GenCheckLastError(next, "read");
        text.resize(length);
        if (text.starts_with('/'))
            done = "/";
        push(text);
    }
    return done.empty() ? "." : done;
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
    bounds.shown = folder;
    FindSet();
    try {
        MakeFoldersAbove();
        OpenSet();
        DrawNewSet();
        ProbeExchange();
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
            copied = Copy(oldSet, lock, bounds);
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
        RemoveWhatWasMade();
        throw;
    }
}

// "patterns/" names the folder itself. Paths stay as they are given, never made absolute, which a folder deeper than
// the longest path could not be.
void CReplacedFolder::FindSet() {
    // An empty name is no folder at all, not the root that "$DIR/" would name.
    if (folder.empty())
        Cvx::GenCheck(Cvx::ERR_FILE, folder, "replace the folder", "no folder was named");
    std::string path = folder;
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    const std::filesystem::path named = FollowOwnLinks(path, folder);
    name = named.filename();
    // A set named by a dot, or the root, is found in the folder above it by what it is.
    isNamed = !name.empty() && name != "." && name != "..";
    parentPath = !isNamed ? named.native() + "/.." : named.has_parent_path() ? named.parent_path().native() : ".";
    hasOldSet = stat(named.c_str(), &setStatus) == 0;
    if (!hasOldSet && errno != ENOENT)
        Cvx::GenCheckLastError(folder, "create the folder");
    if (hasOldSet && !S_ISDIR(setStatus.st_mode))
        Cvx::GenCheck(Cvx::ERR_FILE, folder, "create the folder", std::strerror(ENOTDIR));
}

// The folders missing above a set made anew are made one by one, each in a folder that no other user can change, and
// removed again if the run ends before the commit.
void CReplacedFolder::MakeFoldersAbove() {
    std::vector<std::string> missing;
    std::filesystem::path at = parentPath;
    for (struct stat status{}; !hasOldSet && stat(at.c_str(), &status) != 0 && errno == ENOENT;) {
        missing.push_back(at.native());
        at = at.has_parent_path() ? at.parent_path() : std::filesystem::path(".");
    }
    if (missing.empty())
        return;
    const CDescriptor existing(open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!existing.IsOpen())
        Cvx::GenCheckLastError(folder, "create the folder");
    CheckOwn(*existing, at.native(), true, bounds);
    for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
        if (mkdir(made->c_str(), 0777) == 0)
            madeAbove.push_back(*made);
        else if (errno != EEXIST)
            Cvx::GenCheckLastError(folder, "create the folder");
        const CDescriptor opened(open(made->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!opened.IsOpen())
            Cvx::GenCheckLastError(folder, "create the folder");
        CheckOwn(*opened, *made, true, bounds);
    }
}

// Whatever would keep the set from being copied or replaced whole is said now, before anything is written.
void CReplacedFolder::OpenSet() {
    parent = CDescriptor(open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.IsOpen())
        Cvx::GenCheckLastError(folder, "create the folder");
    const struct statx above = StatusOf(*parent);
    bounds = {above.stx_dev_major, above.stx_dev_minor, above.stx_mnt_id, (above.stx_mask & STATX_MNT_ID) != 0, folder};
    if (!isNamed) {
        name.clear();
        for (const std::string& entry : NamesIn(*parent, parentPath)) {
            if (struct stat found{}; fstatat(*parent, entry.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                                     found.st_ino == setStatus.st_ino && found.st_dev == setStatus.st_dev)
                name = entry;
        }
        // Only the root is in no folder above it.
        if (name.empty())
            Cvx::GenCheck(Cvx::ERR_FILE, folder, "replace the folder",
                          "it is the root folder, and a set made beside it cannot take its place");
    }
    CheckOwn(*parent, parentPath, true, bounds);
    if (!hasOldSet) {
        const mode_t mask = umask(0);
        umask(mask);
        freshMode = 0777 & ~mask;
        return;
    }
    oldSet = CDescriptor(OpenFolder(*parent, name));
    if (!oldSet.IsOpen())
        Cvx::GenCheckLastError(folder, "read");
    const CSetEntry setEntry = Describe(*parent, name, -1, {}, bounds);
    if (setEntry.isMounted)
        Cvx::GenCheck(Cvx::ERR_FILE, folder, "replace the folder",
                      "it is a mount point, and a set made beside it cannot take its place");
    Refuse(setEntry, {}, bounds);
    CheckOwn(*oldSet, folder, false, bounds);
    const std::vector<CSetEntry> entries = Survey(oldSet, bounds);
    // A report or log of this run's sent into the set changes while it trains.
    struct stat outputs[2] = {};
    for (int output = 0; output < 2; output++)
        fstat(output + 1, &outputs[output]);
    for (size_t index = 0; index < entries.size(); index++) {
        const CSetEntry& entry = entries[index];
        if (entry.isMounted || entry.isFixed || (!S_ISREG(entry.mode) && !S_ISDIR(entry.mode) && !S_ISLNK(entry.mode)))
            Refuse(entry, PlaceOf(entries, static_cast<int>(index)), bounds);
        for (const struct stat& output : outputs)
            if (S_ISREG(entry.mode) && S_ISREG(output.st_mode) && output.st_ino == entry.inode &&
                output.st_dev == makedev(bounds.deviceMajor, bounds.deviceMinor) && entry.parent < 0)
                ownOutputs.push_back(entry.name);
    }
}

// A drawn name, as two runs on one set in two containers may have one number. It is held until the process ends,
// however it ends; one that another run's tidying took between its making and its lock is drawn again. Until the
// commit the new set is the trainer's alone.
void CReplacedFolder::DrawNewSet() {
    RemoveStoppedRuns(*parent, name, bounds);
    const std::string stem = "." + Stem(name);
    constexpr int MaxDraws = 8;
    for (int draw = 0; draw < MaxDraws && !lock.IsOpen(); draw++) {
        newName = stem + Cvx::DrawTemporaryName(NewSetEnd);
        newSet = Beside(parentPath, newName);
        if (mkdirat(*parent, newName.c_str(), S_IRWXU) != 0) {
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
    MakePrivate(*lock);
}

// A file system that cannot exchange two folders is found with two empty ones, before any training. One that will not
// move the set itself, as an overlay will not a folder of its lower layer, is found by moving the set onto the new
// one with a folder in it, which no file system does and which leaves both as they are.
void CReplacedFolder::ProbeExchange() {
    const std::string probe = "." + Stem(name) + Cvx::DrawTemporaryName(NewSetEnd);
    if (mkdirat(*parent, probe.c_str(), S_IRWXU) != 0)
        Cvx::GenCheckLastError(folder, "create the folder");
    const bool canExchange = renameat2(*parent, newName.c_str(), *parent, probe.c_str(), RENAME_EXCHANGE) == 0 &&
                             renameat2(*parent, newName.c_str(), *parent, probe.c_str(), RENAME_EXCHANGE) == 0;
    int error = errno;
    unlinkat(*parent, probe.c_str(), AT_REMOVEDIR);
    if (!canExchange)
        Cvx::GenCheck(ERR_PATTERN_SET_NO_EXCHANGE, folder, std::strerror(error));
    if (!hasOldSet)
        return;
    constexpr const char* Filled = "filled";
    if (mkdirat(*lock, Filled, S_IRWXU) != 0)
        Cvx::GenCheckLastError(folder, "create the folder");
    const bool isMoved = renameat2(*parent, name.c_str(), *parent, newName.c_str(), 0) == 0;
    error = errno;
    if (isMoved)
        renameat2(*parent, newName.c_str(), *parent, name.c_str(), RENAME_NOREPLACE);
    unlinkat(*lock, Filled, AT_REMOVEDIR);
    if (isMoved || error == EXDEV)
        Cvx::GenCheck(ERR_PATTERN_SET_NOT_MOVABLE, folder, std::strerror(isMoved ? EXDEV : error));
}

// The new set and the folders made above it go with a run that ends before the commit.
void CReplacedFolder::RemoveWhatWasMade() {
    std::string failure;
    if (lock.IsOpen() && parent.IsOpen())
        RemoveHeld(*parent, newName, lock, bounds, failure);
    for (auto made = madeAbove.rbegin(); made != madeAbove.rend(); ++made)
        rmdir(made->c_str());
    madeAbove.clear();
}

CReplacedFolder::~CReplacedFolder() {
    if (!isCommitted)
        RemoveWhatWasMade();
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
        if (!S_ISREG(entry.mode) || entry.parent >= 0 || std::ranges::count(ownOutputs, entry.name) != 0)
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
        KeepFlags(*original, *saved, bounds.shown + "/" + entry.name);
    }
}

// The new set takes the set folder's own owner, group, mode and attributes as they are now, which the user may have
// changed while it trained; a set made anew, the mode that the folder would have been made with.
void CReplacedFolder::GiveSetItsOwnEntry() {
    if (!hasOldSet) {
        // As the folder would have been made, but never so that the next run would refuse it: a group of others that
        // it took from a set-group folder above, or everyone, does not get to write in it.
        const mode_t mode = freshMode | (StatusOf(*lock).stx_mode & S_ISGID);
        fchmod(*lock, mode);
        if (!OthersWhoMayChange(*lock, false).empty())
            fchmod(*lock, mode & ~(S_IWGRP | S_IWOTH));
        return;
    }
    const struct statx set = StatusOf(*oldSet);
    KeepOwnerAndMode(*lock, set.stx_uid, set.stx_gid, set.stx_mode);
    KeepAttributes(*oldSet, *lock, folder);
    KeepFlags(*oldSet, *lock, folder);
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
        // A first set whose place another folder took while it was trained, as another user's in a folder that
        // everyone may write in, leaves that folder as it is.
        if (!hasOldSet && error == EEXIST) {
            struct statx placed {};
            const bool isThere = statx(*parent, name.c_str(), AT_SYMLINK_NOFOLLOW, Described, &placed) == 0;
            const std::string kind = !isThere || S_ISDIR(placed.stx_mode) ? std::string("another folder")
                                                                          : std::string(Cvx::KindOf(placed.stx_mode));
            KeepAside(lock, KeptSetEnd);
            Cvx::GenCheck(ERR_PATTERN_SET_REPLACED, folder, kind, newSet);
        }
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
    Step("compared again");
    std::string failure;
    RemoveHeld(*parent, newName, oldSet, bounds, failure);
    Step("old set removed");
    // What is left of it, as a file saved into it while it was removed, is kept under a name that no run removes.
    if (!failure.empty()) {
        KeepAside(oldSet, KeptOldSetEnd);
        Cvx::GenCheck(ERR_PATTERN_SET_NOT_REMOVED, folder, newSet, failure);
    }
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
