// Who besides the user may change a folder of a pattern set, and the paths that lead to one.
#include "FolderAccess.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "SetWalk.h"
#include "platform/corvix/Errors.h"

namespace Draveth::Patterns {

namespace {

constexpr Cvx::CError ERR_PATTERN_SET_BY_PATH{"ERR_PATTERN_SET_BY_PATH"};
constexpr Cvx::CError ERR_PATTERN_SET_OTHERS_LINK{"ERR_PATTERN_SET_OTHERS_LINK"};
constexpr Cvx::CError ERR_PATTERN_SET_OPEN_PATH{"ERR_PATTERN_SET_OPEN_PATH"};
constexpr Cvx::CError ERR_PATTERN_SET_PATH_UNSEEN{"ERR_PATTERN_SET_PATH_UNSEEN"};

}  // namespace

std::string UserName(uid_t user) {
    const passwd* entry = getpwuid(user);
    return "user " +
           (entry != nullptr ? Escaped(entry->pw_name) + " (" + std::to_string(user) + ")" : std::to_string(user));
}

namespace {

/// Fails with the last error on a path that is escaped first: the escaping allocates, which may change errno.
[[noreturn]] void FailWithLastError(std::string_view path, std::string_view action) {
    const int error = errno;
    const std::string shown = Escaped(path);
    errno = error;
    Cvx::GenCheckLastError(shown, action);
}

/// A folder opened to be looked at: one that this user may only pass through, as root's 0711 ones, is held by a
/// descriptor that reads nothing.
CDescriptor OpenToLookAt(int in, const char* name, int flags) {
    const int folder = openat(in, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags);
    return CDescriptor(folder >= 0 || errno != EACCES ? folder
                                                      : openat(in, name, O_PATH | O_DIRECTORY | O_CLOEXEC | flags));
}

}  // namespace

std::string GroupName(gid_t group) {
    const struct group* entry = getgrgid(group);
    return "the group " +
           (entry != nullptr ? Escaped(entry->gr_name) + " (" + std::to_string(group) + ")" : std::to_string(group));
}

namespace {

// Root may change any folder whatever its mode, so every user trusts it as one trusts oneself.
bool IsTrusted(uid_t user) {
    return user == geteuid() || user == 0;
}

/// The answers of the walk of a set that this thread is in, if any.
thread_local CGroupsAskedOnce* askedOnce = nullptr;

// A group that holds no other user, as a group of one's own, or root's group, which holds root alone, lets no one else
// in. Its members are named in the group file, and those whose own group it is in the user file. The group file may
// name one id under more than one name, and the system then gives only the first for the id: each entry is read. It
// is asked anew but for within one walk of a set, as a user may join it while a set trains.
bool GroupHoldsOthers(gid_t group) {
    if (askedOnce != nullptr) {
        if (const auto known = askedOnce->holdsOthers.find(group); known != askedOnce->holdsOthers.end())
            return known->second;
    }
    // A group that the system does not name may be anyone's.
    bool isNamed = false, holdsOthers = false;
    setgrent();
    while (const struct group* entry = holdsOthers ? nullptr : getgrent()) {
        if (entry->gr_gid != group)
            continue;
        isNamed = true;
        for (char** member = entry->gr_mem; *member != nullptr && !holdsOthers; member++) {
            const passwd* user = getpwnam(*member);
            holdsOthers = user == nullptr || !IsTrusted(user->pw_uid);
        }
    }
    endgrent();
    holdsOthers = holdsOthers || !isNamed;
    setpwent();
    while (const passwd* user = holdsOthers ? nullptr : getpwent())
        holdsOthers = user->pw_gid == group && !IsTrusted(user->pw_uid);
    endpwent();
    if (askedOnce != nullptr)
        askedOnce->holdsOthers[group] = holdsOthers;
    return holdsOthers;
}

}  // namespace

CGroupsAskedOnce::CGroupsAskedOnce() : outer(askedOnce) {
    askedOnce = this;
}

CGroupsAskedOnce::~CGroupsAskedOnce() {
    askedOnce = outer;
}

namespace {

/// Who besides this process's user may write in an open folder by its access list, or nothing. With a list, the
/// folder's group bits are the list's mask, and `isGroupWriting` is set by the group's own entry. `path`, where given,
/// leads to the folder through folders that no other user can change.
std::string WrittenByAccessList(int folder, bool& isGroupWriting, const std::string& path) {
    // The list as the system keeps it: a version, then entries of a tag, permissions and an id.
    constexpr size_t Header = 4, Entry = 8;
    constexpr uint16_t NamedUser = 0x02, OwnGroup = 0x04, NamedGroup = 0x08, Mask = 0x10, Write = 0x02;
    constexpr const char* Listed = "system.posix_acl_access";
    // A list of any length is read whole: one that grew between the two reads is read again. A folder that has none,
    // or a file system without lists, has only its mode; a list that cannot be read may let anyone in.
    // A folder above that this user may only pass through is held by a descriptor that reads nothing, and its list is
    // read through the system's link to it, which needs no right to read the folder. Without those links, by the path,
    // while it leads to the folder held, which no one else can make it lead elsewhere.
    const std::string held = "/proc/self/fd/" + std::to_string(folder);
    const auto isAtPath = [&] {
        struct stat named {
        }, open{};
        return lstat(path.c_str(), &named) == 0 && fstat(folder, &open) == 0 && named.st_ino == open.st_ino &&
               named.st_dev == open.st_dev;
    };
    const auto read = [&](void* into, size_t room) {
        ssize_t size = fgetxattr(folder, Listed, into, room);
        if (size < 0 && errno == EBADF)
            size = getxattr(held.c_str(), Listed, into, room);
        if (size >= 0 || errno != ENOENT || path.empty() || !isAtPath())
            return size;
        size = lgetxattr(path.c_str(), Listed, into, room);
        const int error = errno;
        if (!isAtPath())
            return ssize_t{-1};
        errno = error;
        return size;
    };
    std::vector<uint8_t> list;
    ssize_t size = 0;
    do {
        size = read(nullptr, 0);
        if (size > 0) {
            list.resize(size);
            size = read(list.data(), list.size());
        }
    } while (size < 0 && errno == ERANGE);
    if (size < 0 && (errno == ENODATA || errno == ENOTSUP))
        return {};
    if (size < 0)
        return "has an access list that cannot be read (" + std::string(std::strerror(errno)) + ")";
    const auto field = [&](size_t at, size_t bytes) {
        uint32_t value = 0;
        for (size_t byte = 0; byte < bytes; byte++)
            value |= uint32_t{list[at + byte]} << (8 * byte);
        return value;
    };
    bool isMasked = false;
    for (size_t at = Header; at + Entry <= static_cast<size_t>(size); at += Entry)
        isMasked = isMasked || (field(at, 2) == Mask && (field(at + 2, 2) & Write) == 0);
    isGroupWriting = false;
    for (size_t at = Header; at + Entry <= static_cast<size_t>(size) && !isMasked; at += Entry) {
        const uint32_t tag = field(at, 2), id = field(at + 4, 4);
        if ((field(at + 2, 2) & Write) == 0)
            continue;
        isGroupWriting = isGroupWriting || tag == OwnGroup;
        if (tag == NamedUser && id != geteuid())
            return "lets " + UserName(id) + " write in it by its access list";
        if (tag == NamedGroup && GroupHoldsOthers(id))
            return "lets " + GroupName(id) + ", which holds other users, write in it by its access list";
    }
    return {};
}

}  // namespace

// Root is trusted by every user, so a folder above of root's lets no one else in; the sticky bit keeps others to their
// own entries.
std::string OthersWhoMayChange(int folder, bool isAbove, const std::string& path, std::optional<mode_t> mode) {
    struct stat status {};
    if (fstat(folder, &status) != 0)
        return "cannot be looked at (" + std::string(std::strerror(errno)) + ")";
    if (mode)
        status.st_mode = (status.st_mode & S_IFMT) | (*mode & 07777);
    const uid_t user = geteuid();
    if (status.st_uid != user && !(isAbove && status.st_uid == 0))
        return "belongs to " + UserName(status.st_uid);
    if (isAbove && (status.st_mode & S_ISVTX) != 0)
        return {};
    if ((status.st_mode & S_IWOTH) != 0)
        return "lets every user write in it";
    bool isGroupWriting = (status.st_mode & S_IWGRP) != 0;
    if (const std::string listed =
            WrittenByAccessList(folder, isGroupWriting, status.st_uid == 0 ? path : std::string());
        !listed.empty())
        return listed;
    if (isGroupWriting && GroupHoldsOthers(status.st_gid))
        return "lets " + GroupName(status.st_gid) + ", which holds other users, write in it";
    return {};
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
        // The link's owner and its text are read from one entry held open: looked up twice by name, a link of
        // another's renamed into its place between the two would have its text followed under this one's owner.
        struct stat status {};
        const CDescriptor entry(part == "." || part == ".." ? -1 : open(next.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!entry.IsOpen() || fstat(*entry, &status) != 0 || !S_ISLNK(status.st_mode)) {
            done = next;
            continue;
        }
        if (status.st_uid != geteuid() && status.st_uid != 0)
            Cvx::GenCheck(ERR_PATTERN_SET_OTHERS_LINK, folder, Escaped(next), UserName(status.st_uid));
        if (++links > MaxLinks)
            Cvx::GenCheck(Cvx::ERR_FILE, folder, "create the folder", std::strerror(ELOOP));
        std::string text(std::max<size_t>(status.st_size + 1, 256), '\0');
        ssize_t length = 0;
        while ((length = readlinkat(*entry, "", text.data(), text.size())) == static_cast<ssize_t>(text.size()))
            text.resize(2 * text.size());
        if (length < 0)
            FailWithLastError(next, "read");
        text.resize(length);
        if (text.starts_with('/'))
            done = "/";
        push(text);
    }
    return done.empty() ? "." : done;
}

// Every folder on the way to the set is reached from the one above it, as that was opened and checked, by one name and
// never through a link: a folder that another user could rename an entry in would let that user put a link, or a
// folder of theirs, where the run looks next, and a path looked up twice could lead elsewhere the second time. For a
// path from the working folder, its own folders above are looked at too, from it up to the root, so that a ".." leads
// only into folders that passed. The folders are held only to be looked at, which a folder that this user may only
// pass through allows; one that cannot be looked at is named, and the run goes no further. The last is checked by the
// caller.
CDescriptor OpenPathAbove(const std::string& path, const std::string& folder, std::vector<CMadeFolder>* made) {
    const auto check = [&](int at, const std::string& shown) {
        if (const std::string others = OthersWhoMayChange(at, true, shown); !others.empty())
            Cvx::GenCheck(ERR_PATTERN_SET_OPEN_PATH, folder, Escaped(shown), others);
    };
    // Given the failed call's error as it was, before the name shown is put together.
    const auto unseen = [&](const std::string& shown, int error) {
        Cvx::GenCheck(ERR_PATTERN_SET_PATH_UNSEEN, folder, Escaped(shown), std::strerror(error));
    };
    const bool isAbsolute = path.starts_with('/');
    std::string shown = isAbsolute ? "/" : ".";
    CDescriptor at = OpenToLookAt(AT_FDCWD, shown.c_str(), 0);
    if (!at.IsOpen())
        unseen(shown, errno);
    check(*at, shown);
    if (!isAbsolute) {
        CDescriptor up = Again(at);
        if (!up.IsOpen())
            unseen(shown, errno);
        std::string upward = shown;
        for (CDescriptor above; up.IsOpen(); up = std::move(above)) {
            above = OpenToLookAt(*up, "..", 0);
            const int error = errno;
            upward = upward == "." ? ".." : upward + "/..";
            if (!above.IsOpen())
                unseen(upward, error);
            // The root is its own folder above.
            if (IsSame(StatusOf(*above), StatusOf(*up)))
                break;
            check(*above, upward);
        }
    }
    std::vector<std::string> parts;
    for (const auto& part : std::filesystem::path(path).relative_path())
        if (!part.empty() && part != ".")
            parts.push_back(part.native());
    for (size_t index = 0; index < parts.size(); index++) {
        const std::string& part = parts[index];
        shown = shown == "." ? part : shown == "/" ? "/" + part : shown + "/" + part;
        CDescriptor next = OpenToLookAt(*at, part.c_str(), O_NOFOLLOW);
        // A folder missing above a set made anew is made in the one above as it was checked, as the set is made:
        // without the right to write for a group or for everyone, which would let others add to it.
        bool isMade = false;
        if (!next.IsOpen() && errno == ENOENT && made != nullptr && part != "..") {
            constexpr mode_t Made = S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH;
            isMade = mkdirat(*at, part.c_str(), Made) == 0;
            if (!isMade && errno != EEXIST)
                FailWithLastError(shown, "create the folder");
            next = OpenToLookAt(*at, part.c_str(), O_NOFOLLOW);
        }
        if (!next.IsOpen()) {
            // Not yet recorded, so nothing else would remove it.
            if (isMade)
                RemoveMadeFolder(*at, part);
            const int error = errno;
            if (struct stat status{};
                fstatat(*at, part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
                Cvx::GenCheck(ERR_PATTERN_SET_OPEN_PATH, folder, Escaped(shown), "became a link after it was followed");
            errno = error;
            if (error == ENOENT || error == ENOTDIR)
                FailWithLastError(shown, "create the folder");
            unseen(shown, error);
        }
        // Recorded with the folder it was made in, which the walk is done with, so that a run that ends from here on
        // removes it; the walk goes on in a second descriptor of it.
        if (isMade) {
            made->push_back({std::move(at), part, std::move(next)});
            next = Again(made->back().made);
            if (!next.IsOpen())
                unseen(shown, errno);
        }
        // The last is the caller's to check, as what it is to the set.
        if (index + 1 < parts.size())
            check(*next, shown);
        at = std::move(next);
    }
    return at;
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
            Cvx::GenCheck(ERR_PATTERN_SET_BY_PATH, bounds.shown, Escaped(prefix), "which leads up from a folder");
        if (lstat(prefix.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            Cvx::GenCheck(ERR_PATTERN_SET_BY_PATH, bounds.shown, Escaped(prefix), "which is a link");
    }
    CDescriptor folder(fcntl(parent, F_DUPFD_CLOEXEC, 0));
    std::string shown = parentPath;
    if (!folder.IsOpen()) {
        const int error = errno;
        Cvx::GenCheck(ERR_PATTERN_SET_BY_PATH, bounds.shown, Escaped(shown),
                      "which cannot be looked at (" + std::string(std::strerror(error)) + ")");
    }
    for (CDescriptor above; folder.IsOpen(); folder = std::move(above), shown += "/..") {
        if (const std::string others = OthersWhoMayChange(*folder, true, shown); !others.empty())
            Cvx::GenCheck(ERR_PATTERN_SET_BY_PATH, bounds.shown, Escaped(shown), "which " + others);
        above = OpenToLookAt(*folder, "..", 0);
        if (!above.IsOpen()) {
            const int error = errno;
            Cvx::GenCheck(ERR_PATTERN_SET_BY_PATH, bounds.shown, Escaped(shown + "/.."),
                          "which cannot be looked at (" + std::string(std::strerror(error)) + ")");
        }
        // The root is its own folder above.
        if (IsSame(StatusOf(*above), StatusOf(*folder)))
            break;
    }
}

}  // namespace Draveth::Patterns
