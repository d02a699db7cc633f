// The copy of a pattern set into the new one: links as links, files by their data with their holes, and each with its
// owner, mode, extended attributes and flags.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "FolderAccess.h"
#include "SetWalk.h"
#include "platform/corvix/File.h"

namespace Draveth::Patterns {

namespace {

/// Files are copied through a buffer of this size, however large they are.
constexpr size_t CopyBuffer = size_t{1} << 16;

constexpr Cvx::CMessage MSG_PATTERN_SET_REGROUPED{"MSG_PATTERN_SET_REGROUPED"};
constexpr Cvx::CMessage MSG_PATTERN_SET_MORE_REGROUPED{"MSG_PATTERN_SET_MORE_REGROUPED"};

}  // namespace

// A folder that the run makes is the trainer's alone until the commit, whatever the umask, and has no access list that
// it would take from the folder it is made in: the set gets the old one's, or none beyond its mode. A set-group bit
// that it took from there stays, for the files made in it.
void MakePrivate(int folder) {
    fremovexattr(folder, "system.posix_acl_access");
    fremovexattr(folder, "system.posix_acl_default");
    // Where this mode is not taken, as on vfat, whose mount gives every folder its mode and says it gave this one, the
    // folder keeps the one it was made with; each copy is given its original's once it is filled.
    fchmod(folder, S_IRWXU | (StatusOf(folder).stx_mode & S_ISGID));
}

// A copy belongs to whom the original does, where this process may give it, with all its mode: a group's set stays
// the group's. The owner goes first, as a change of owner clears the set-group bit. A copy that is another owner's or
// group's than the original's, as this process may give no other, grants no one a right that the original did not:
// it loses the set-user-id and set-group-id bits, which would make another user's program run as this one, and one of
// another group loses the group's rights, which would be the trainer's group's. A mode that cannot be given ends the
// run, as the new set would go into place with other rights than the set's and the run be taken for done: for a copy
// before anything is trained, the set left as it is and the new one removed. A copy that has its mode already is not
// given it again. That is every copy on vfat, the one file system found that refuses modes and can still exchange two
// folders: a copy there has its original's mode from the mount. Its driver does not take a chmod that would change the
// read or execute bits that the mount gives, or give the write bits to some and not all, and says it did on any mount;
// a set-id or sticky bit it refuses, and says it gave with the quiet option. A mode said to be given is not read back:
// the file keeps the one it has. exFAT cannot exchange two folders, so its sets are refused before the copy.
bool KeepOwnerAndMode(int copy, uint32_t owner, uint32_t group, uint32_t mode, const std::string& shown,
                      bool* isRegrouped) {
    if (fchown(copy, owner, group) != 0 && fchown(copy, -1, group) != 0) {
        // Neither is this process's to give: the copy stays the trainer's, as a new file would.
    }
    struct stat made {};
    const bool isStated = fstat(copy, &made) == 0;
    const bool isGroupKept = isStated && made.st_gid == group, isKept = isGroupKept && made.st_uid == owner;
    const mode_t dropped = (isKept ? 0 : S_ISUID | S_ISGID) | (isGroupKept ? 0 : S_IRWXG);
    const mode_t wanted = mode & 07777 & ~dropped;
    if ((!isStated || (made.st_mode & 07777) != wanted) && fchmod(copy, wanted) != 0)
        Cvx::GenCheck(ERR_PATTERN_SET_MODE, shown, std::strerror(errno));
    if (isRegrouped != nullptr)
        *isRegrouped = !isGroupKept && (mode & S_IRWXG) != 0;
    return isKept;
}

namespace {

// An access list gives the file's group its rights by an entry of its own, which in a copy of another group would be
// that group's: it gives none there.
void TakeRightsFromOwnGroup(std::vector<uint8_t>& list) {
    // As the system keeps it: a version, then entries of a tag, permissions and an id.
    constexpr size_t Header = 4, Entry = 8;
    constexpr uint8_t OwnGroup = 0x04;
    for (size_t at = Header; at + Entry <= list.size(); at += Entry)
        if (list[at] == OwnGroup && list[at + 1] == 0)
            list[at + 2] = list[at + 3] = 0;
}

}  // namespace

// Access lists and other extended attributes go with the copy; one that cannot be given is named, as the new set
// would lose it. One that the copy has already, as a security label that the system gives new files, is left.
void KeepAttributes(int from, int to, const std::string& shown) {
    struct stat original {
    }, copy{};
    const bool isRegrouped = fstat(from, &original) == 0 && fstat(to, &copy) == 0 && original.st_gid != copy.st_gid;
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
        if (isRegrouped && std::strcmp(attribute, "system.posix_acl_access") == 0)
            TakeRightsFromOwnGroup(value);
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
bool CopyFile(int from, int to, const std::string& name, const CSetEntry& entry, const std::string& place,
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
    bool isRegrouped = false;
    if (!KeepOwnerAndMode(*out, entry.owner, entry.group, entry.mode, original, &isRegrouped) &&
        (entry.mode & (S_ISUID | S_ISGID)) != 0)
        RefuseSetId(entry, place, bounds);
    KeepAttributes(*in, *out, original);
    KeepFlags(*in, *out, original);
    if (fsync(*out) != 0)
        Cvx::GenCheckLastError(shown, "copy");
    return isRegrouped;
}

void NameRegrouped(const CSetBounds& bounds, const std::string& place, uint32_t group) {
    Cvx::Warning(
        MSG_PATTERN_SET_REGROUPED.Text(bounds.shown, place.empty() ? "." : Shortened(place), GroupName(group)));
}

std::vector<CSetEntry> Copy(const CDescriptor& set, const CDescriptor& into, const CSetBounds& bounds,
                            std::vector<CClosedCopy>* closed) {
    std::vector<CSetEntry> entries;
    // Named as the copy ends, the first few each, so that a set restored with a group of others is not a page of them.
    std::vector<int> regrouped;
    CDescriptor from = Again(set);
    if (!from.IsOpen())
        Cvx::GenCheckLastError(bounds.shown, "copy");
    CDescriptor to = Again(into);
    if (!to.IsOpen())
        Cvx::GenCheckLastError(bounds.shown, "copy");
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
            if (bool isRegrouped = false;
                KeepOwnerAndMode(*to, entry.owner, entry.group, entry.mode, shown, &isRegrouped), isRegrouped)
                regrouped.push_back(filled);
            // Noted before anything else can fail, so that a run that ends now can still empty the copy.
            if (struct stat given{}; closed != nullptr && fstat(*to, &given) == 0 && given.st_uid == geteuid() &&
                                     (given.st_mode & S_IRWXU) != S_IRWXU) {
                closed->push_back({NamesOnTheWay(at.place), given.st_dev, given.st_ino,
                                   static_cast<uint32_t>(given.st_mode & 07777)});
            }
            KeepAttributes(*from, *to, shown);
            KeepFlags(*from, *to, shown);
            if (!IsSynced(*to))
                Cvx::GenCheckLastError(shown, "copy");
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
            if (CopyFile(*from, *to, name, entry, place, bounds))
                regrouped.push_back(static_cast<int>(entries.size()) - 1);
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
    constexpr size_t NamedRegrouped = 5;
    for (size_t index = 0; index < std::min(regrouped.size(), NamedRegrouped); index++)
        NameRegrouped(bounds, PlaceOf(entries, regrouped[index]), entries[regrouped[index]].group);
    if (regrouped.size() > NamedRegrouped)
        Cvx::Warning(
            MSG_PATTERN_SET_MORE_REGROUPED.Text(bounds.shown, std::to_string(regrouped.size() - NamedRegrouped)));
    return entries;
}

}  // namespace Draveth::Patterns
