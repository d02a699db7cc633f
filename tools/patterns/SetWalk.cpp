// The survey of a pattern set and its comparison with the copy, and what every walk of a set shares.
#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>

#include "FolderAccess.h"
#include "SetWalk.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"

namespace Draveth::Patterns {

namespace {

constexpr Cvx::CError ERR_PATTERN_SET_SPECIAL_FILE{"ERR_PATTERN_SET_SPECIAL_FILE"};
constexpr Cvx::CError ERR_PATTERN_SET_MOUNTED{"ERR_PATTERN_SET_MOUNTED"};
constexpr Cvx::CError ERR_PATTERN_SET_FIXED{"ERR_PATTERN_SET_FIXED"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_OWN{"ERR_PATTERN_SET_NOT_OWN"};
constexpr Cvx::CError ERR_PATTERN_SET_SET_ID{"ERR_PATTERN_SET_SET_ID"};
constexpr Cvx::CError ERR_PATTERN_SET_OWN_SET_ID{"ERR_PATTERN_SET_OWN_SET_ID"};
constexpr Cvx::CError ERR_PATTERN_SET_UNREADABLE{"ERR_PATTERN_SET_UNREADABLE"};
constexpr Cvx::CError ERR_PATTERN_SET_CAPABILITIES{"ERR_PATTERN_SET_CAPABILITIES"};

/// Whether this process may give a file capabilities, as its copy of a file that has them must be given.
bool MayGiveCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
    return syscall(SYS_capget, &header, data.data()) == 0 &&
           (data[CAP_TO_INDEX(CAP_SETFCAP)].effective & CAP_TO_MASK(CAP_SETFCAP)) != 0;
}

// A file that the copy could not take whole is named before anything is written, not found halfway through the copy:
// one that this user cannot read, and one with file capabilities, which a copy is given only by a process that may.
void RefuseUncopyable(int folder, const CSetEntry& entry, const std::string& place, const CSetBounds& bounds) {
    if (!S_ISREG(entry.mode))
        return;
    // Another user's set-id program is named for that, which is what keeps it from being copied.
    if ((entry.mode & (S_ISUID | S_ISGID)) != 0 && !CanGive(entry.owner, entry.group))
        RefuseSetId(entry, place, bounds);
    const CDescriptor file(
        openat(folder, entry.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen() && (errno == EACCES || errno == EPERM)) {
        const std::string why = std::strerror(errno);
        Cvx::GenCheck(
            ERR_PATTERN_SET_UNREADABLE, bounds.shown, Shortened(place),
            (entry.owner == geteuid() ? std::string("is yours but") : "belongs to " + UserName(entry.owner) + " and") +
                " cannot be read by you (" + why + ")");
    }
    if (file.IsOpen() && fgetxattr(*file, "security.capability", nullptr, 0) >= 0 && !MayGiveCapabilities())
        Cvx::GenCheck(ERR_PATTERN_SET_CAPABILITIES, bounds.shown, Shortened(place));
}

}  // namespace

std::string Within(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// A name may hold a line break or another control character, which a message shows as an escape: it could otherwise
// pass for a line of the program's own, or move the terminal's cursor.
std::string Escaped(std::string_view name) {
    return Cvx::ForTerminal(name);
}

std::string Shortened(const std::string& place) {
    if (place.size() <= ShownPlace)
        return Escaped(place);
    return Escaped(place.substr(0, ShownPlace / 2)) + "/.../" + Escaped(place.substr(place.size() - ShownPlace / 2));
}

std::string ShownIn(const CSetBounds& bounds, const std::string& place) {
    return place.empty() ? bounds.shown : bounds.shown + "/" + Shortened(place);
}

int OpenFolder(int at, const std::string& name) {
    return openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

void RemoveMadeFolder(int at, const std::string& name) {
    const int error = errno;
    // Only a folder of the run's user, which it made, and empty, as removal takes no other.
    if (struct stat found{}; fstatat(at, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(found.st_mode) &&
                             found.st_uid == geteuid())
        unlinkat(at, name.c_str(), AT_REMOVEDIR);
    errno = error;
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

std::string PlaceOf(const std::vector<CSetEntry>& entries, int index) {
    std::vector<int> chain;
    for (int at = index; at >= 0; at = entries[at].parent)
        chain.push_back(at);
    std::string place;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at)
        place += (place.empty() ? "" : "/") + entries[*at].name;
    return place;
}

bool CanGive(uint32_t owner, uint32_t group) {
    if (geteuid() == 0)
        return true;
    if (owner != geteuid())
        return false;
    if (group == getegid())
        return true;
    std::vector<gid_t> groups(std::max(getgroups(0, nullptr), 0));
    const int count = getgroups(static_cast<int>(groups.size()), groups.data());
    return std::ranges::count(groups.begin(), groups.begin() + std::max(count, 0), group) != 0;
}

CSetEntry EntryOf(const struct statx& status, const std::string& name, int parent, const CSetBounds& bounds) {
    // A folder's times change with its entries, and with its access list and other attributes, which its mode does
    // not show.
    const auto nanoseconds = [](const statx_timestamp& time) { return time.tv_sec * 1'000'000'000 + time.tv_nsec; };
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

CSetEntry Describe(int folder, const std::string& name, int parent, const std::string& place,
                   const CSetBounds& bounds) {
    struct statx status {};
    if (statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, Described, &status) != 0) {
        // Taken before the name is put together, which allocates and may change it.
        const int error = errno;
        const std::string shown = ShownIn(bounds, place);
        errno = error;
        Cvx::GenCheckLastError(shown, "read");
    }
    return EntryOf(status, name, parent, bounds);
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
    // Another user's program in the set, set-user-id or set-group-id, would be copied as this user's with the bit: it
    // would run as this user. Such a file is named before anything is written, not copied without its bit.
    if (S_ISREG(entry.mode) && (entry.mode & (S_ISUID | S_ISGID)) != 0 && !CanGive(entry.owner, entry.group))
        RefuseSetId(entry, place, bounds);
}

// The user's own file is only of a group that the user is not in, and its bit is the user's to clear.
void RefuseSetId(const CSetEntry& entry, const std::string& place, const CSetBounds& bounds) {
    if (entry.owner == geteuid())
        Cvx::GenCheck(ERR_PATTERN_SET_OWN_SET_ID, bounds.shown, Shortened(place), GroupName(entry.group));
    Cvx::GenCheck(ERR_PATTERN_SET_SET_ID, bounds.shown, Shortened(place),
                  UserName(entry.owner) + " and " + GroupName(entry.group));
}

// Whoever else may rename what is in a folder could put another user's folder, or a link, where the run removes or
// writes: so the set, its folders and the folder above must be this user's alone.
void CheckOwn(int folder, const std::string& shown, bool isAbove, const CSetBounds& bounds) {
    if (const std::string others = OthersWhoMayChange(folder, isAbove); !others.empty())
        Cvx::GenCheck(ERR_PATTERN_SET_NOT_OWN, bounds.shown, shown, others);
}

// Not its times, which the exchange, a move and the removal of what is in it change.
std::string OwnEntryOf(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return std::string("unknown: ") + std::strerror(errno);
    std::string entry = std::to_string(status.st_uid) + " " + std::to_string(status.st_gid) + " " +
                        std::to_string(status.st_mode) + "\n";
    std::vector<char> names(1024);
    ssize_t listed = 0;
    while ((listed = flistxattr(descriptor, names.data(), names.size())) < 0 && errno == ERANGE)
        names.resize(2 * names.size());
    for (const char* attribute = names.data(); listed > 0 && attribute < names.data() + listed;
         attribute += std::strlen(attribute) + 1) {
        std::string value(std::max<ssize_t>(fgetxattr(descriptor, attribute, nullptr, 0), 0), '\0');
        const ssize_t size = fgetxattr(descriptor, attribute, value.data(), value.size());
        entry += std::string(attribute) + "=" + value.substr(0, std::max<ssize_t>(size, 0)) + "\n";
    }
    int flags = 0;
    if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0)
        entry += std::to_string(flags);
    return entry;
}

bool IsSynced(int descriptor) {
    return fsync(descriptor) == 0 || errno == EINVAL;
}

CDescriptor Again(const CDescriptor& folder) {
    return CDescriptor(fcntl(*folder, F_DUPFD_CLOEXEC, 0));
}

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

std::vector<CSetEntry> Survey(const CDescriptor& set, const CSetBounds& bounds, std::string* refusal) {
    const CGroupsAskedOnce groups;
    std::vector<CSetEntry> entries;
    CDescriptor from = Again(set);
    if (!from.IsOpen())
        Cvx::GenCheckLastError(bounds.shown, "read");
    CWalkPlace at;
    // The set itself too, whose group may have come to hold others since it was last looked at.
    if (refusal == nullptr) {
        CheckOwn(*from, bounds.shown, false, bounds);
    } else if (const std::string others = OthersWhoMayChange(*from, false); !others.empty()) {
        *refusal = "it " + others;
        return entries;
    }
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
        if (refusal == nullptr)
            RefuseUncopyable(*from, entries.back(), place, bounds);
        if (!S_ISDIR(entries.back().mode) || entries.back().isMounted)
            continue;
        const std::string shown = ShownIn(bounds, place);
        CDescriptor inner(OpenFolder(*from, name));
        if (!inner.IsOpen())
            Cvx::GenCheckLastError(shown, "read");
        if (refusal == nullptr) {
            CheckOwn(*inner, shown, false, bounds);
        } else if (const std::string others = OthersWhoMayChange(*inner, false); !others.empty()) {
            *refusal = Quoted(Shortened(place)) + " in it " + others;
            return entries;
        }
        from = std::move(inner);
        levels.push_back(
            {NamesIn(*from, shown), 0, static_cast<int>(entries.size()) - 1, StatusOf(*from), {}, at.Enter(name)});
    }
    return entries;
}

bool IsAlike(const CSetEntry& one, CSetEntry other) {
    other.parent = one.parent;
    return one == other;
}

namespace {

/// Whether two entries are alike but for the times of a folder, which an entry added, changed or removed in it changes
/// as well, and which name that entry less well.
bool IsAlikeButForTimes(const CSetEntry& one, CSetEntry other) {
    if (S_ISDIR(one.mode) && S_ISDIR(other.mode))
        other.modified = one.modified, other.changed = one.changed;
    return IsAlike(one, other);
}

}  // namespace

std::string FirstChange(const std::vector<CSetEntry>& copied, const std::vector<CSetEntry>& found,
                        const std::vector<std::string>& ownOutputs) {
    std::map<std::pair<int, std::string_view>, int> before;
    for (size_t index = 0; index < copied.size(); index++)
        before[{copied[index].parent, copied[index].name}] = static_cast<int>(index);
    for (const std::string& output : ownOutputs)
        before.erase({-1, output});
    // What each entry found was in the copy, by its index there.
    std::vector<int> was(found.size(), -1);
    // A folder whose own entry changed, as by its access list, is named only where nothing in it is.
    std::string folderChanged;
    for (size_t index = 0; index < found.size(); index++) {
        const CSetEntry& entry = found[index];
        if (entry.parent < 0 && std::ranges::count(ownOutputs, entry.name) != 0)
            continue;
        const auto known = before.find({entry.parent < 0 ? -1 : was[entry.parent], entry.name});
        if (known == before.end())
            return Quoted(Shortened(PlaceOf(found, static_cast<int>(index)))) + " was added";
        if (!IsAlikeButForTimes(copied[known->second], entry))
            return Quoted(Shortened(PlaceOf(found, static_cast<int>(index)))) + " was changed";
        if (folderChanged.empty() && !IsAlike(copied[known->second], entry))
            folderChanged = Quoted(Shortened(PlaceOf(found, static_cast<int>(index)))) + " was changed";
        was[index] = known->second;
        before.erase(known);
    }
    if (!before.empty())
        return Quoted(Shortened(PlaceOf(copied, before.begin()->second))) + " was removed";
    return folderChanged;
}

}  // namespace Draveth::Patterns
