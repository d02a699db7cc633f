// A pattern set replaced whole: its checks before anything is written, the new set beside it, and the exchange.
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
#include "SetWalk.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"

namespace Draveth::Patterns {

namespace {

constexpr Cvx::CError ERR_PATTERN_SET_NO_EXCHANGE{"ERR_PATTERN_SET_NO_EXCHANGE"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_EXCHANGED{"ERR_PATTERN_SET_NOT_EXCHANGED"};
constexpr Cvx::CError ERR_PATTERN_SET_CHANGED{"ERR_PATTERN_SET_CHANGED"};
constexpr Cvx::CError ERR_PATTERN_SET_OLD_CHANGED{"ERR_PATTERN_SET_OLD_CHANGED"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_REMOVED{"ERR_PATTERN_SET_NOT_REMOVED"};
constexpr Cvx::CError ERR_PATTERN_SET_REPLACED{"ERR_PATTERN_SET_REPLACED"};
constexpr Cvx::CError ERR_PATTERN_SET_NEW_MOVED{"ERR_PATTERN_SET_NEW_MOVED"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_UNDONE{"ERR_PATTERN_SET_NOT_UNDONE"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_UNDONE_UNNAMED{"ERR_PATTERN_SET_NOT_UNDONE_UNNAMED"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_UNDONE_MOVED{"ERR_PATTERN_SET_NOT_UNDONE_MOVED"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_UNDONE_MOVED_OUTPUT{"ERR_PATTERN_SET_NOT_UNDONE_MOVED_OUTPUT"};
// The texts for a set left as it is but for the run's own output, which stayed in the new set kept aside.
constexpr Cvx::CError ERR_PATTERN_SET_NOT_EXCHANGED_OUTPUT{"ERR_PATTERN_SET_NOT_EXCHANGED_OUTPUT"};
constexpr Cvx::CError ERR_PATTERN_SET_LEFT_OUTPUT{"ERR_PATTERN_SET_LEFT_OUTPUT"};
constexpr Cvx::CError ERR_PATTERN_SET_KEPT_ASIDE_OUTPUT{"ERR_PATTERN_SET_KEPT_ASIDE_OUTPUT"};
constexpr Cvx::CError ERR_PATTERN_SET_NEW_MOVED_OUTPUT{"ERR_PATTERN_SET_NEW_MOVED_OUTPUT"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_SYNCED_OUTPUT{"ERR_PATTERN_SET_NOT_SYNCED_OUTPUT"};
// The texts for a set made anew, where no set was before that could be left as it is.
constexpr Cvx::CError ERR_PATTERN_SET_NEW_MOVED_FIRST{"ERR_PATTERN_SET_NEW_MOVED_FIRST"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_SYNCED_FIRST{"ERR_PATTERN_SET_NOT_SYNCED_FIRST"};
constexpr Cvx::CError ERR_PATTERN_SET_KEPT_ASIDE_FIRST{"ERR_PATTERN_SET_KEPT_ASIDE_FIRST"};
constexpr Cvx::CError ERR_PATTERN_SET_MODE_FIRST{"ERR_PATTERN_SET_MODE_FIRST"};
constexpr Cvx::CError ERR_PATTERN_SET_LEFT_FIRST{"ERR_PATTERN_SET_LEFT_FIRST"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_EXCHANGED_FIRST{"ERR_PATTERN_SET_NOT_EXCHANGED_FIRST"};
constexpr Cvx::CMessage MSG_PATTERN_SET_KEPT_ON_FAILURE_FIRST{"MSG_PATTERN_SET_KEPT_ON_FAILURE_FIRST"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_MOVABLE{"ERR_PATTERN_SET_NOT_MOVABLE"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_MOVED_BACK{"ERR_PATTERN_SET_NOT_MOVED_BACK"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_MOVED_BACK_UNSEEN{"ERR_PATTERN_SET_NOT_MOVED_BACK_UNSEEN"};
constexpr Cvx::CError ERR_PATTERN_SET_ABOVE_CLOSED{"ERR_PATTERN_SET_ABOVE_CLOSED"};
constexpr Cvx::CError ERR_PATTERN_SET_OLD_UNSEEN{"ERR_PATTERN_SET_OLD_UNSEEN"};
constexpr Cvx::CError ERR_PATTERN_SET_NOT_SYNCED{"ERR_PATTERN_SET_NOT_SYNCED"};
constexpr Cvx::CError ERR_PATTERN_SET_EXCHANGE_NOT_SYNCED{"ERR_PATTERN_SET_EXCHANGE_NOT_SYNCED"};
constexpr Cvx::CError ERR_PATTERN_SET_LEFT{"ERR_PATTERN_SET_LEFT"};
constexpr Cvx::CError ERR_PATTERN_SET_KEPT_ASIDE{"ERR_PATTERN_SET_KEPT_ASIDE"};
constexpr Cvx::CError ERR_PATTERN_SET_HOLDS_MARKER{"ERR_PATTERN_SET_HOLDS_MARKER"};
constexpr Cvx::CError ERR_PATTERN_SET_HOLDS_PROBE_MARKER{"ERR_PATTERN_SET_HOLDS_PROBE_MARKER"};
constexpr Cvx::CMessage MSG_PATTERN_SET_EXCHANGE_NAME_HOLDS{"MSG_PATTERN_SET_EXCHANGE_NAME_HOLDS"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NOT_UNDONE_WHERE{"MSG_PATTERN_SET_NOT_UNDONE_WHERE"};
constexpr Cvx::CMessage MSG_PATTERN_SET_PROBE_TOOK_FOLDER{"MSG_PATTERN_SET_PROBE_TOOK_FOLDER"};
constexpr Cvx::CMessage MSG_PATTERN_SET_PROBE_GAVE_BACK{"MSG_PATTERN_SET_PROBE_GAVE_BACK"};
constexpr Cvx::CMessage MSG_PATTERN_SET_PROBE_FOLDER_GONE{"MSG_PATTERN_SET_PROBE_FOLDER_GONE"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NOT_UNDONE_UNSEEN{"MSG_PATTERN_SET_NOT_UNDONE_UNSEEN"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NOT_RENAMED{"MSG_PATTERN_SET_NOT_RENAMED"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NOT_RENAMED_MARKED{"MSG_PATTERN_SET_NOT_RENAMED_MARKED"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NOT_RENAMED_FOUND_MARKED{"MSG_PATTERN_SET_NOT_RENAMED_FOUND_MARKED"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NOT_RENAMED_MARKED_UNSYNCED{"MSG_PATTERN_SET_NOT_RENAMED_MARKED_UNSYNCED"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NOT_RENAMED_AS{"MSG_PATTERN_SET_NOT_RENAMED_AS"};
constexpr Cvx::CMessage MSG_PATTERN_SET_LEFT_AT_EXCHANGE{"MSG_PATTERN_SET_LEFT_AT_EXCHANGE"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NOT_NAMED{"MSG_PATTERN_SET_NOT_NAMED"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NOT_DRAWN{"MSG_PATTERN_SET_NOT_DRAWN"};
constexpr Cvx::CMessage MSG_PATTERN_SET_OUTPUT_NOT_BACK{"MSG_PATTERN_SET_OUTPUT_NOT_BACK"};
constexpr Cvx::CMessage MSG_PATTERN_SET_OUTPUT_NOT_BACK_LEFT{"MSG_PATTERN_SET_OUTPUT_NOT_BACK_LEFT"};
constexpr Cvx::CMessage MSG_PATTERN_SET_OUTPUT_NOT_BACK_UNSEEN{"MSG_PATTERN_SET_OUTPUT_NOT_BACK_UNSEEN"};
constexpr Cvx::CMessage MSG_PATTERN_SET_KEPT_ON_FAILURE{"MSG_PATTERN_SET_KEPT_ON_FAILURE"};
constexpr Cvx::CMessage MSG_PATTERN_SET_KEPT_ON_FAILURE_OUTPUT_NOT_BACK{
    "MSG_PATTERN_SET_KEPT_ON_FAILURE_OUTPUT_NOT_BACK"};
constexpr Cvx::CMessage MSG_PATTERN_SET_OUTPUTS_KEPT_ON_FAILURE{"MSG_PATTERN_SET_OUTPUTS_KEPT_ON_FAILURE"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NEW_MODE{"MSG_PATTERN_SET_NEW_MODE"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NEW_NOT_REMOVED{"MSG_PATTERN_SET_NEW_NOT_REMOVED"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NEW_NOT_OPENED{"MSG_PATTERN_SET_NEW_NOT_OPENED"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NEW_MOVED_AWAY{"MSG_PATTERN_SET_NEW_MOVED_AWAY"};
constexpr Cvx::CMessage MSG_PATTERN_SET_NEW_MOVED_UNSEEN{"MSG_PATTERN_SET_NEW_MOVED_UNSEEN"};
constexpr Cvx::CMessage MSG_PATTERN_SET_KEPT_AS{"MSG_PATTERN_SET_KEPT_AS"};
constexpr Cvx::CMessage MSG_PATTERN_SET_KEPT_AS_FIRST{"MSG_PATTERN_SET_KEPT_AS_FIRST"};
constexpr Cvx::CMessage MSG_PATTERN_SET_KEPT_MARKED_AS{"MSG_PATTERN_SET_KEPT_MARKED_AS"};
constexpr Cvx::CMessage MSG_PATTERN_SET_KEPT_MARKED_AS_FIRST{"MSG_PATTERN_SET_KEPT_MARKED_AS_FIRST"};
constexpr Cvx::CMessage MSG_PATTERN_SET_LEFT_AS{"MSG_PATTERN_SET_LEFT_AS"};
constexpr Cvx::CMessage MSG_PATTERN_SET_LEFT_AS_FIRST{"MSG_PATTERN_SET_LEFT_AS_FIRST"};

// A set kept from its new one is left as it is, unless some of the run's own output could not go back into it, which
// the warnings before the error have said is in the new set.
const Cvx::CError& LeftAs(bool isOutputInNewSet, const Cvx::CError& wholly, const Cvx::CError& butOutput) {
    return isOutputInNewSet ? butOutput : wholly;
}

/// How many names are drawn for a folder of the run's own before the run gives up, as each was taken.
constexpr int MaxDraws = 8;

std::string Beside(const std::string& parentPath, const std::string& name) {
    return parentPath == "." ? name : parentPath + "/" + name;
}

// The umask is read as the system shows it, never by setting it: set to anything else for a moment, it would be the
// umask of every file that another thread makes in that moment. Where the system does not show it, the set is made
// as the narrowest umask would have it, the trainer's alone.
mode_t CurrentUmask() {
    constexpr mode_t Narrowest = 077;
    std::string status;
    try {
        status = Cvx::ReadTextFile("/proc/self/status");
    } catch (const std::exception&) {
        return Narrowest;
    }
    constexpr std::string_view Field = "\nUmask:";
    const size_t at = status.find(Field);
    if (at == std::string::npos)
        return Narrowest;
    const size_t digits = status.find_first_not_of(" \t", at + Field.size());
    unsigned mask = 0;
    const char* const end = status.data() + status.size();
    const auto [stop, error] = std::from_chars(status.data() + std::min(digits, status.size()), end, mask, 8);
    return error == std::errc() && (stop == end || *stop == '\n') && mask <= 0777 ? static_cast<mode_t>(mask)
                                                                                  : Narrowest;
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
    : folder(folder), shownFolder(Escaped(folder)), afterStep(std::move(afterStep)) {
    bounds.shown = shownFolder;
    FindSet();
    Step("found");
    try {
        OpenFolderAbove();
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
            copied = Copy(oldSet, lock, bounds, &closedCopies);
            // The files made in it are the old set's group's.
            const struct statx set = StatusOf(*oldSet);
            if (fchown(*lock, -1, set.stx_gid) != 0) {
                // Not this process's to give: they are the trainer's group's, as new files would be.
            }
            // Where this mode is refused, the new set keeps the one it was made with: warned of, as sets there always
            // trained. vfat, whose mount gives every folder its mode, says it gave this one: no warning, and the set
            // keeps the mount's. The set's own is given at the commit.
            if (fchmod(*lock, S_IRWXU | (set.stx_mode & S_ISGID)) != 0) {
                const int error = errno;
                Cvx::Warning(MSG_PATTERN_SET_NEW_MODE.Text(shownFolder, std::strerror(error)));
            }
            fsync(*lock);
            Step("copied");
        }
        // The training's saves into the new set: the commit syncs it whole and keeps it aside where that fails, which a
        // save's own message, that the file is in place, would belie as the run removed the set.
        Cvx::LeaveFolderSyncToHolder(*lock);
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
        Cvx::GenCheck(Cvx::ERR_FILE, shownFolder, "replace the folder", "no folder was named");
    std::string path = folder;
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    setPath = FollowOwnLinks(path, shownFolder);
    const std::filesystem::path named = setPath;
    name = named.filename();
    // A set named by a dot, or the root, is found in the folder above it by what it is.
    isNamed = !name.empty() && name != "." && name != "..";
    parentPath = !isNamed ? named.native() + "/.." : named.has_parent_path() ? named.parent_path().native() : ".";
}

// The folder above is reached one name at a time from folders already checked, never through a link, and the set is
// looked up in it: the path is not looked up again. The folders missing above a set made anew are made on the way,
// and removed again if the run ends before the commit.
void CReplacedFolder::OpenFolderAbove() {
    if (isNamed) {
        parent = OpenPathAbove(parentPath, shownFolder, &madeAbove);
    } else {
        const CDescriptor set = OpenPathAbove(setPath, shownFolder, nullptr);
        parent = CDescriptor(openat(*set, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!parent.IsOpen() && errno == EACCES)
            parent = CDescriptor(openat(*set, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!parent.IsOpen())
            Cvx::GenCheckLastError(shownFolder, "create the folder");
        if (fstat(*set, &setStatus) != 0)
            Cvx::GenCheckLastError(shownFolder, "read");
        hasOldSet = true;
        return;
    }
    hasOldSet = fstatat(*parent, name.c_str(), &setStatus, AT_SYMLINK_NOFOLLOW) == 0;
    if (!hasOldSet && errno != ENOENT)
        Cvx::GenCheckLastError(shownFolder, "create the folder");
    if (hasOldSet && S_ISLNK(setStatus.st_mode))
        Cvx::GenCheck(Cvx::ERR_FILE, shownFolder, "replace the folder",
                      "it became a link after its path was followed, which the run does not follow");
    if (hasOldSet && !S_ISDIR(setStatus.st_mode))
        Cvx::GenCheck(Cvx::ERR_FILE, shownFolder, "create the folder", std::strerror(ENOTDIR));
}

// Whatever would keep the set from being copied or replaced whole is said now, before anything is written.
void CReplacedFolder::OpenSet() {
    const struct statx above = StatusOf(*parent);
    bounds = {above.stx_dev_major, above.stx_dev_minor, above.stx_mnt_id, (above.stx_mask & STATX_MNT_ID) != 0,
              shownFolder};
    CheckOwn(*parent, Escaped(parentPath), true, bounds);
    // The run lists the folder above, for what stopped runs left there and for a set named by a dot, and writes in it,
    // where the new set is made and takes the old one's place: a folder that it cannot list or write in is named as
    // such, not as a folder that could not be made.
    const bool isListed = (fcntl(*parent, F_GETFL) & O_PATH) == 0;
    if (!isListed || faccessat(*parent, ".", W_OK | X_OK, AT_EACCESS) != 0) {
        const int error = isListed ? errno : EACCES;
        Cvx::GenCheck(ERR_PATTERN_SET_ABOVE_CLOSED, shownFolder, Escaped(parentPath),
                      std::string(isListed ? "written in" : "listed") + " by you (" + std::strerror(error) + ")");
    }
    if (!isNamed) {
        name.clear();
        for (const std::string& entry : NamesIn(*parent, parentPath)) {
            if (struct stat found{}; fstatat(*parent, entry.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                                     found.st_ino == setStatus.st_ino && found.st_dev == setStatus.st_dev)
                name = entry;
        }
        // Only the root is in no folder above it.
        if (name.empty())
            Cvx::GenCheck(Cvx::ERR_FILE, shownFolder, "replace the folder",
                          "it is the root folder, and a set made beside it cannot take its place");
    }
    if (!hasOldSet) {
        freshMode = 0777 & ~CurrentUmask();
        return;
    }
    oldSet = CDescriptor(OpenFolder(*parent, name));
    if (!oldSet.IsOpen())
        Cvx::GenCheckLastError(shownFolder, "read");
    const CSetEntry setEntry = Describe(*parent, name, -1, {}, bounds);
    if (setEntry.isMounted)
        Cvx::GenCheck(Cvx::ERR_FILE, shownFolder, "replace the folder",
                      "it is a mount point, and a set made beside it cannot take its place");
    Refuse(setEntry, {}, bounds);
    const std::vector<CSetEntry> entries = Survey(oldSet, bounds);
    // A report or log of this run's sent into the set changes while it trains.
    struct stat outputs[2] = {};
    for (int output = 0; output < 2; output++)
        fstat(output + 1, &outputs[output]);
    for (size_t index = 0; index < entries.size(); index++) {
        const CSetEntry& entry = entries[index];
        const bool isSetId = S_ISREG(entry.mode) && (entry.mode & (S_ISUID | S_ISGID)) != 0;
        if (entry.isMounted || entry.isFixed ||
            (!S_ISREG(entry.mode) && !S_ISDIR(entry.mode) && !S_ISLNK(entry.mode)) ||
            (isSetId && !CanGive(entry.owner, entry.group)))
            Refuse(entry, PlaceOf(entries, static_cast<int>(index)), bounds);
        // The name that tells the next run to keep a new set it finds: a copy of it would have the next run keep the
        // new set of a run merely stopped, and one left out of the copy would go with the old set at the exchange.
        if (entry.parent < 0 && entry.name == KeptSetMarker)
            Cvx::GenCheck(ERR_PATTERN_SET_HOLDS_MARKER, shownFolder, KeptSetMarker);
        // The name of the folder that the exchange probe marks its own with: a set stopped at the exchange that held
        // it alone would be taken for the probe's folder.
        if (entry.parent < 0 && entry.name == ProbeMarker)
            Cvx::GenCheck(ERR_PATTERN_SET_HOLDS_PROBE_MARKER, shownFolder, ProbeMarker);
        // Once, as the two outputs may be one file ("> log.txt 2>&1"), which is moved into the new set once.
        if (std::ranges::any_of(outputs, [&](const struct stat& output) {
                return S_ISREG(entry.mode) && S_ISREG(output.st_mode) && output.st_ino == entry.inode &&
                       output.st_dev == makedev(bounds.deviceMajor, bounds.deviceMinor) && entry.parent < 0;
            }))
            ownOutputs.push_back(entry.name);
    }
}

// A drawn name, as two runs on one set in two containers may have one number. It is held until the process ends,
// however it ends; one that another run's tidying took between its making and its lock is drawn again. Until the
// commit the new set is the trainer's alone.
void CReplacedFolder::DrawNewSet() {
    RemoveStoppedRuns(*parent, parentPath, name, bounds, &afterStep);
    const std::string stem = "." + Stem(name);
    for (int draw = 0; draw < MaxDraws && !lock.IsOpen(); draw++) {
        newName = stem + Cvx::DrawTemporaryName(NewSetEnd);
        newSet = Beside(parentPath, newName);
        if (mkdirat(*parent, newName.c_str(), S_IRWXU) != 0) {
            if (errno == EEXIST)
                continue;
            Cvx::GenCheckLastError(shownFolder, "create the folder");
        }
        lock = CDescriptor(OpenFolder(*parent, newName));
        if (!lock.IsOpen() && errno != ENOENT)
            FailToOpenMade(newName);
        if (lock.IsOpen() && (flock(*lock, LOCK_EX | LOCK_NB) != 0 || !Holds(*parent, newName, *lock)))
            lock = CDescriptor();
    }
    if (!lock.IsOpen())
        Cvx::GenCheckLastError(shownFolder, "create the folder");
    MakePrivate(*lock);
}

// A folder just made that cannot be opened, as a umask that leaves its maker no right to enter it, goes again, empty
// as it is, and the run ends on the open's failure rather than leave one such folder for each name it draws. One that
// another run's tidying took meanwhile is gone, and a new name is drawn.
void CReplacedFolder::FailToOpenMade(const std::string& made) const {
    RemoveMadeFolder(*parent, made);
    Cvx::GenCheckLastError(shownFolder, "create the folder");
}

// Held, so that it is removed only while its name holds it, and locked as the new set is, so that another run's tidying
// passes over it as a live run's; one that such tidying took before the lock is drawn again.
CDescriptor CReplacedFolder::MakeOwnFolder(std::string& made, std::string_view end) const {
    CDescriptor folder;
    for (int draw = 0; draw < MaxDraws && !folder.IsOpen(); draw++) {
        made = "." + Stem(name) + Cvx::DrawTemporaryName(end);
        if (mkdirat(*parent, made.c_str(), S_IRWXU) != 0) {
            if (errno == EEXIST)
                continue;
            Cvx::GenCheckLastError(shownFolder, "create the folder");
        }
        folder = CDescriptor(OpenFolder(*parent, made));
        if (!folder.IsOpen() && errno != ENOENT)
            FailToOpenMade(made);
        if (folder.IsOpen() && (flock(*folder, LOCK_EX | LOCK_NB) != 0 || !Holds(*parent, made, *folder)))
            folder = CDescriptor();
    }
    if (!folder.IsOpen())
        Cvx::GenCheckLastError(shownFolder, "create the folder");
    return folder;
}

// A file system that cannot exchange two folders is found with two empty ones, before any training. One that will not
// move the set itself, as an overlay will not a folder of its lower layer, is found by moving the set onto the new
// one with a folder in it, which no file system does and which leaves both as they are.
void CReplacedFolder::ProbeExchange() {
    std::string probe;
    const CDescriptor probed = MakeOwnFolder(probe, NewSetEnd);
    const bool isExchanged = renameat2(*parent, newName.c_str(), *parent, probe.c_str(), RENAME_EXCHANGE) == 0;
    if (isExchanged)
        Step("exchange probed");
    const bool canExchange =
        isExchanged && renameat2(*parent, newName.c_str(), *parent, probe.c_str(), RENAME_EXCHANGE) == 0;
    int error = errno;
    // Exchanged once and not back, the new set is under the probe's name, and the probe under the new set's: the run
    // itself moved it, and it goes from there as the run ends, as the empty probe goes now.
    if (isExchanged && !canExchange && Holds(*parent, probe, *lock)) {
        newName.swap(probe);
        newSet = Beside(parentPath, newName);
    }
    if (probed.IsOpen() && Holds(*parent, probe, *probed))
        unlinkat(*parent, probe.c_str(), AT_REMOVEDIR);
    // A folder gone from under either name is no sign of what the file system can do: it is the ordinary failure.
    if (!canExchange && error == ENOENT) {
        errno = error;
        Cvx::GenCheckLastError(shownFolder, "create the folder");
    }
    if (!canExchange)
        Cvx::GenCheck(ERR_PATTERN_SET_NO_EXCHANGE, shownFolder, std::strerror(error));
    if (!hasOldSet)
        return;
    // A new set moved from its name, which another process of this user's may have done, is found now, before anything
    // is trained into it.
    if (!Holds(*parent, newName, *lock))
        Cvx::GenCheck(ERR_PATTERN_SET_NEW_MOVED, shownFolder, Escaped(newSet));
    // The set is moved onto a folder of the run's own with a folder in it, under the name of the exchange: should that
    // name be freed meanwhile, or given an empty folder, the set moves there, where no run removes it, and a run killed
    // before it goes back leaves it for every later run to name. It is locked as at the exchange, so that the tidying
    // of a run started meanwhile tells this live run's from a stopped one's; where the lock cannot be taken, that run
    // names the set as stopped at the exchange, and keeps it all the same.
    // The folder holds its marker whenever it has that name: it is made and marked under a name of the run's own, and
    // given that name back before the marker goes. So a run killed at any point leaves a marked folder under the
    // exchange's name or one under a name of its own, empty or marked, both of which the next run removes, and an
    // empty folder under the exchange's name is never the probe's but a set's, which it names. A name of its own holds
    // only the probe's folder as the next run removes it: anything else there, as a folder that took the probe's place
    // under the exchange's name and went with the rename back, is kept and named.
    std::string own;
    CDescriptor filled = MakeOwnFolder(own, ProbeEnd);
    Step("probe folder made");
    constexpr const char* Inner = ProbeMarker;
    if (mkdirat(*filled, Inner, S_IRWXU) != 0) {
        const int made = errno;
        if (Holds(*parent, own, *filled))
            unlinkat(*parent, own.c_str(), AT_REMOVEDIR);
        errno = made;
        Cvx::GenCheckLastError(shownFolder, "create the folder");
    }
    Step("probe marked");
    std::string target;
    bool isGiven = false;
    for (int draw = 0, given = EEXIST; draw < MaxDraws && !isGiven && given == EEXIST; draw++) {
        target = Stem(name) + Cvx::DrawTemporaryName(ExchangedSetEnd);
        isGiven = renameat2(*parent, own.c_str(), *parent, target.c_str(), RENAME_NOREPLACE) == 0;
        given = errno;
    }
    if (!isGiven) {
        const int given = errno;
        unlinkat(*filled, Inner, AT_REMOVEDIR);
        if (Holds(*parent, own, *filled))
            unlinkat(*parent, own.c_str(), AT_REMOVEDIR);
        errno = given;
        Cvx::GenCheckLastError(shownFolder, "create the folder");
    }
    const bool isLocked = flock(*oldSet, LOCK_SH | LOCK_NB) == 0;
    Step("probe made");
    const bool isMoved = renameat(*parent, name.c_str(), *parent, target.c_str()) == 0;
    error = errno;
    if (isMoved)
        Step("set moved by the probe");
    const bool isBack = isMoved && renameat2(*parent, target.c_str(), *parent, name.c_str(), RENAME_NOREPLACE) == 0;
    const int backError = errno;
    // Until the exchange, which locks it again; a set that did not go back stays locked until it is kept and named.
    if (isLocked && (!isMoved || isBack))
        flock(*oldSet, LOCK_UN);
    // Drawn so that no failure to draw ends the run before a set that did not go back is named. One that cannot be
    // given a name of its own stays under the exchange's, marked, for the next run to remove; one that someone moved
    // from there keeps its marker wherever it is, and is left there. What the rename moves goes under a name that no
    // run removes while it holds anything but the probe's folder, so that a run killed, or out of memory, before the
    // look below loses nothing of a folder put in the probe's place.
    // The texts that name a folder it moved, and the names of the exchange's kind that such a folder may be given
    // back, are made before the rename, so that memory that runs out leaves none unsaid.
    bool isOwnAgain = false;
    const std::string taken = Escaped(Beside(parentPath, target));
    std::string moved;
    std::vector<std::string> backs{target};
    for (int draw = 0; draw < MaxDraws; draw++) {
        const std::optional<std::string> drawn = Cvx::TryDrawTemporaryName(ExchangedSetEnd);
        if (!drawn)
            break;
        backs.push_back(Stem(name) + *drawn);
    }
    for (int draw = 0; draw < MaxDraws && !isOwnAgain && Holds(*parent, target, *filled); draw++) {
        const std::optional<std::string> drawn = Cvx::TryDrawTemporaryName(ProbeEnd);
        if (!drawn)
            break;
        own = "." + Stem(name) + *drawn;
        moved = Escaped(Beside(parentPath, own));
        Step("probe to be named its own");
        isOwnAgain = renameat2(*parent, target.c_str(), *parent, own.c_str(), RENAME_NOREPLACE) == 0;
        if (isOwnAgain)
            Step("probe renamed");
        if (!isOwnAgain && errno != EEXIST)
            break;
    }
    // The rename goes by name: what it moved is the probe's folder only if the private name holds that now. Another
    // folder, put under the exchange's name since the look, goes back under a name of that kind, its own or, taken
    // meanwhile, a new one, where every run names it and leaves it alone; where none can be given, it stays under the
    // private name, which every run names too while it holds it. An empty one, which a run may remove from there,
    // is said to be gone when it went.
    if (isOwnAgain && !Holds(*parent, own, *filled)) {
        isOwnAgain = false;
        bool isGivenBack = false;
        size_t back = 0;
        for (; back < backs.size(); back++) {
            isGivenBack = renameat2(*parent, own.c_str(), *parent, backs[back].c_str(), RENAME_NOREPLACE) == 0;
            if (isGivenBack || errno != EEXIST)
                break;
        }
        const int refused = errno;
        if (isGivenBack)
            Cvx::Warning(MSG_PATTERN_SET_PROBE_GAVE_BACK.Text(taken, Escaped(Beside(parentPath, backs[back]))));
        else if (refused == ENOENT)
            Cvx::Warning(MSG_PATTERN_SET_PROBE_FOLDER_GONE.Text(taken, moved));
        else
            Cvx::Warning(MSG_PATTERN_SET_PROBE_TOOK_FOLDER.Text(taken, moved, std::strerror(refused)));
    }
    // Unmarked only under its own name, so that it is never taken for a set wherever else it may be.
    if (isOwnAgain) {
        Step("probe named its own again");
        unlinkat(*filled, Inner, AT_REMOVEDIR);
        Step("probe unmarked");
        if (Holds(*parent, own, *filled))
            unlinkat(*parent, own.c_str(), AT_REMOVEDIR);
    }
    if (isMoved && !isBack)
        KeepSetMovedByProbe(target, backError);
    // A set that moved, onto a name freed meanwhile, and came back is no sign of what the file system can do: it is the
    // ordinary failure, as a probe gone from under its name is.
    if (isMoved) {
        errno = ENOENT;
        Cvx::GenCheckLastError(shownFolder, "create the folder");
    }
    if (error == EXDEV)
        Cvx::GenCheck(ERR_PATTERN_SET_NOT_MOVABLE, shownFolder, std::strerror(error));
}

// The set, moved onto the probe's name and not moved back, as the name freed in a folder that others may add to may
// have been taken, is under the name of the exchange, which no run removes and every later run names: it is kept
// there, not renamed to one that no run names, which a run killed before its message would leave unsaid, and named, as
// a new set kept aside is. One moved on from there is named where it is found. The new set, empty, goes as the run
// ends.
void CReplacedFolder::KeepSetMovedByProbe(const std::string& at, int error) {
    // Said from why it could not go back: a name taken meanwhile, or the system's own refusal.
    const std::string why = error == EEXIST || error == ENOTEMPTY
                                ? std::string("the name it left was taken meanwhile (") + std::strerror(error) + ")"
                                : std::string("the system refused it (") + std::strerror(error) + ")";
    const std::string made = std::exchange(newName, at), madeSet = std::exchange(newSet, Beside(parentPath, at));
    newSetKept = Holds(*parent, newName, *oldSet) ? EKept::Kept : KeepAside(oldSet, KeptOldSetEnd);
    const std::string kept = Escaped(newSet), told = KeptNewSet();
    newName = made;
    newSet = madeSet;
    if (newSetKept == EKept::NotFound)
        Cvx::GenCheck(ERR_PATTERN_SET_NOT_MOVED_BACK_UNSEEN, shownFolder, why, kept);
    Cvx::GenCheck(ERR_PATTERN_SET_NOT_MOVED_BACK, shownFolder, why, told);
}

// The new set and the folders made above it go with a run that ends before the commit.
void CReplacedFolder::RemoveWhatWasMade() {
    if (lock.IsOpen() && parent.IsOpen()) {
        // What is not removed is told, never left unsaid; memory that runs out as the run ends leaves only that unsaid.
        try {
            std::string failure;
            // A new set that someone moved away is not changed, nor is its former name, which may now hold another's.
            if (Holds(*parent, newName, *lock)) {
                try {
                    OpenClosedCopies();
                } catch (...) {
                    // Memory that ran out as one was named: the removal still takes what it can.
                }
                RemoveHeld(*parent, newName, lock, bounds, failure);
            } else {
                failure = NoLongerThere;
            }
            if (failure == NoLongerThere)
                TellNewSetMoved();
            else if (!failure.empty())
                Cvx::Warning(MSG_PATTERN_SET_NEW_NOT_REMOVED.Text(shownFolder, Escaped(newSet), failure));
        } catch (...) {
            // Memory that ran out as the run ends: what is left stays under the name of a stopped run's, unless it
            // moved.
        }
    }
    // Each by the folder it was made in, whatever now stands on its path: under its name, or another it was given.
    for (auto made = madeAbove.rbegin(); made != madeAbove.rend(); ++made) {
        std::vector<std::string> names;
        if (!Holds(*made->in, made->name, *made->made) && ListNames(*made->in, names)) {
            for (const std::string& entry : names)
                if (Holds(*made->in, entry, *made->made))
                    made->name = entry;
        }
        if (Holds(*made->in, made->name, *made->made))
            unlinkat(*made->in, made->name.c_str(), AT_REMOVEDIR);
    }
    madeAbove.clear();
}

// A new set no longer under its name, moved by someone who may write in the folder that holds the set, is left whole
// where it is: named there where it is found beside the set, and otherwise said to be somewhere not known.
void CReplacedFolder::TellNewSetMoved() const {
    std::vector<std::string> names;
    const bool isListed = ListNames(*parent, names);
    const auto found =
        std::ranges::find_if(names, [&](const std::string& entry) { return isListed && Holds(*parent, entry, *lock); });
    if (found == names.end())
        Cvx::Warning(MSG_PATTERN_SET_NEW_MOVED_UNSEEN.Text(shownFolder));
    else
        Cvx::Warning(MSG_PATTERN_SET_NEW_MOVED_AWAY.Text(shownFolder, Escaped(Beside(parentPath, *found))));
}

// A folder of the copy that the copy gave its original's mode, as 0555, cannot be emptied by the trainer, who is not
// root: it gets back the rights that the run made it with, the trainer's alone and no more, so that the new set can go
// whole. Only the folder that the copy made, still the trainer's with the owner's rights that the copy gave it, is
// opened so: one that someone closed since is left as it is, and named with what is left. Outer folders first, to
// reach the inner; one that cannot be opened is named.
void CReplacedFolder::OpenClosedCopies() {
    for (auto closed = closedCopies.rbegin(); closed != closedCopies.rend(); ++closed) {
        if (const std::string failure = OpenClosedCopy(lock, *closed); !failure.empty()) {
            std::string place;
            for (const std::string& name : closed->names)
                place += "/" + name;
            Cvx::Warning(MSG_PATTERN_SET_NEW_NOT_OPENED.Text(shownFolder, Escaped(newSet + place), failure));
        }
    }
}

CReplacedFolder::~CReplacedFolder() {
    Cvx::LeaveFolderSyncToHolder(-1);
    if (!isCommitted)
        RemoveWhatWasMade();
}

std::string CReplacedFolder::Shown(std::string_view message) const {
    std::string text(message);
    // The new set as the user knows it: the set's own name, or where the new set is written by its path.
    std::string shown = writtenSet == newSet ? newSet : folder;
    while (writtenSet != newSet && shown.size() > 1 && shown.ends_with('/'))
        shown.pop_back();
    shown = Escaped(shown);
    for (const char after : {'/', '"'}) {
        const std::string written = writtenSet + after;
        for (size_t at = 0; (at = text.find(written, at)) != std::string::npos; at += shown.size() + 1)
            text.replace(at, written.size(), shown + after);
    }
    return text;
}

// Under a name that no run removes, beside the set, and named in the message that follows. Another user who may write
// in the folder above while the run lives may have moved it: then it is named where it is found there, and otherwise
// not named at all, which the message that follows says. Gives whether `newSet` names where it is, and whether the
// next run keeps it there.
CReplacedFolder::EKept CReplacedFolder::KeepAside(const CDescriptor& held, std::string_view end) {
    isCommitted = true;
    if (!Holds(*parent, newName, *held)) {
        std::vector<std::string> names;
        const bool isListed = ListNames(*parent, names);
        const auto found = std::ranges::find_if(
            names, [&](const std::string& entry) { return isListed && Holds(*parent, entry, *held); });
        if (found == names.end())
            return EKept::NotFound;
        newSet = Beside(parentPath, *found);
        return EKept::Kept;
    }
    // Whatever fails as the name is drawn or given, a draw that the system refuses as the one at the commit may have
    // been, or memory that runs out, leaves the set as one that cannot be renamed: it is marked and named, never left
    // to the next run under the new set's name.
    std::string kept;
    int renameError = 0, drawError = 0;
    std::exception_ptr failure;
    try {
        // Drawn so that a refusal is told as the set's, whose name it was to be, not a temporary file's.
        const std::optional<std::string> drawn = Cvx::TryDrawTemporaryName(end);
        if (!drawn)
            drawError = errno;
        const std::string keptName = drawn ? Stem(name) + *drawn : std::string();
        kept = drawn ? Beside(parentPath, keptName) : std::string();
        Step("kept name drawn");
        if (drawn && renameat2(*parent, newName.c_str(), *parent, keptName.c_str(), RENAME_NOREPLACE) == 0) {
            newSet.swap(kept);
            return EKept::Kept;
        }
        renameError = errno;
    } catch (...) {
        failure = std::current_exception();
    }
    // Under the name of the exchange it is kept and named by the next run too, which trains nothing until the user has
    // moved it away. Under the new set's own, the next run would take it for a stopped run's and remove it: a file put
    // into it, on the disk before the run ends, tells that run to keep it and name it. Only where that cannot be
    // written is the user told that the next run removes it. The file goes in before the warning is put together,
    // which memory that ran out may fail too: the next run then names the set.
    enum class Mark { None, Found, Synced, Unsynced } mark = Mark::None;
    if (newName.ends_with(NewSetEnd)) {
        const CDescriptor marker(
            openat(*held, KeptSetMarker, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        // An entry of that name already there, which no copy puts there, keeps the set from the next run as well,
        // whatever kind it is, while it stays there; it is told as what it is, another's, which may not be on the disk.
        // One written that cannot be synced keeps it too, unless the system stops first, and the user is told so.
        mark = !marker.IsOpen()                       ? (errno == EEXIST ? Mark::Found : Mark::None)
               : IsSynced(*marker) && IsSynced(*held) ? Mark::Synced
                                                      : Mark::Unsynced;
    }
    std::string why;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            why = MSG_PATTERN_SET_NOT_NAMED.Text(Escaped(newSet), error.what());
        } catch (...) {
            why = MSG_PATTERN_SET_NOT_NAMED.Text(Escaped(newSet), "an unknown failure");
        }
    } else if (drawError != 0) {
        why = MSG_PATTERN_SET_NOT_DRAWN.Text(Escaped(newSet), std::strerror(drawError));
    } else {
        why = MSG_PATTERN_SET_NOT_RENAMED_AS.Text(Escaped(newSet), Escaped(kept), std::strerror(renameError));
    }
    // The message that follows names it under the name of the exchange; the warning says why it is there.
    if (!newName.ends_with(NewSetEnd)) {
        Cvx::Warning(MSG_PATTERN_SET_LEFT_AT_EXCHANGE.Text(why));
        return EKept::Kept;
    }
    const Cvx::CMessage& told = mark == Mark::Found      ? MSG_PATTERN_SET_NOT_RENAMED_FOUND_MARKED
                                : mark == Mark::Synced   ? MSG_PATTERN_SET_NOT_RENAMED_MARKED
                                : mark == Mark::Unsynced ? MSG_PATTERN_SET_NOT_RENAMED_MARKED_UNSYNCED
                                                         : MSG_PATTERN_SET_NOT_RENAMED;
    Cvx::Warning(told.Text(why));
    return mark == Mark::None ? EKept::UntilNextRun : mark == Mark::Synced ? EKept::Kept : EKept::WhileMarked;
}

// The run's own report, once moved into the new set, goes back into the set it came from when the new set is kept
// aside, so that the set is left as it was, with its report: never over a file saved under its name there since. One
// that cannot go back is gathered into `notBack` with why, to be named once it is known where the new set is left.
void CReplacedFolder::PutOutputsBack(std::vector<std::pair<std::string, std::string>>& notBack) {
    const int error = errno;
    // Only into the set in its place: an old set that another user moved away would take the report where no message
    // names it.
    const bool isOldSetInPlace = movedOutputs == 0 || Holds(*parent, name, *oldSet);
    for (; movedOutputs > 0; movedOutputs--) {
        const std::string& output = ownOutputs[movedOutputs - 1];
        Step("putting back " + output);
        if (!isOldSetInPlace)
            notBack.emplace_back(output, "the set is no longer in its place");
        else if (renameat2(*lock, output.c_str(), *oldSet, output.c_str(), RENAME_NOREPLACE) != 0)
            notBack.emplace_back(output, std::strerror(errno));
    }
    errno = error;
}

// The new set, kept aside after a failure, where it can no longer be named. One that is not found is told as moved,
// the set left as it is, unless `isUnseenTold` is false, where the caller tells it.
void CReplacedFolder::KeepNewSetAside(bool isUnseenTold) {
    // A failure as the report goes back, as memory that runs out, leaves the rest of it in the new set, which is kept
    // all the same, never removed with it: the user is told where, and then of the failure.
    std::exception_ptr failure;
    std::vector<std::pair<std::string, std::string>> notBack;
    try {
        PutOutputsBack(notBack);
    } catch (...) {
        failure = std::current_exception();
    }
    isOutputInNewSet = !notBack.empty() || movedOutputs > 0;
    newSetKept = KeepAside(lock, KeptSetEnd);
    // Told only now, as the new set that holds them is kept, left until the next run, or moved out of the run's sight,
    // which the error that follows then says.
    try {
        const Cvx::CMessage& told = newSetKept == EKept::Kept || newSetKept == EKept::WhileMarked
                                        ? MSG_PATTERN_SET_OUTPUT_NOT_BACK
                                    : newSetKept == EKept::UntilNextRun ? MSG_PATTERN_SET_OUTPUT_NOT_BACK_LEFT
                                                                        : MSG_PATTERN_SET_OUTPUT_NOT_BACK_UNSEEN;
        for (const auto& [output, why] : notBack)
            Cvx::Warning(told.Text(shownFolder, Escaped(output), why));
    } catch (...) {
        // Memory that ran out for a warning: the set is kept as it was found, and the failure told.
        if (!failure)
            failure = std::current_exception();
    }
    if (newSetKept == EKept::NotFound && !isUnseenTold)
        return;
    if (newSetKept == EKept::NotFound)
        Cvx::GenCheck(hasOldSet ? LeftAs(isOutputInNewSet, ERR_PATTERN_SET_NEW_MOVED, ERR_PATTERN_SET_NEW_MOVED_OUTPUT)
                                : ERR_PATTERN_SET_NEW_MOVED_FIRST,
                      shownFolder, Escaped(newSet));
    if (!failure)
        return;
    try {
        Cvx::Warning(MSG_PATTERN_SET_OUTPUTS_KEPT_ON_FAILURE.Text(shownFolder, KeptNewSet()));
    } catch (...) {
        // Memory that ran out again: the failure's own message follows, and the set is kept, marked where need be.
    }
    std::rethrow_exception(failure);
}

// Where the new set kept aside is, for the message that follows, as the next run will find it: kept there, or there
// only until that run removes it, which a warning has said.
std::string CReplacedFolder::KeptNewSet() const {
    const Cvx::CMessage& told =
        newSetKept == EKept::UntilNextRun ? (hasOldSet ? MSG_PATTERN_SET_LEFT_AS : MSG_PATTERN_SET_LEFT_AS_FIRST)
        : newSetKept == EKept::WhileMarked
            ? (hasOldSet ? MSG_PATTERN_SET_KEPT_MARKED_AS : MSG_PATTERN_SET_KEPT_MARKED_AS_FIRST)
            : (hasOldSet ? MSG_PATTERN_SET_KEPT_AS : MSG_PATTERN_SET_KEPT_AS_FIRST);
    return told.Text(Escaped(newSet));
}

// The old set, kept aside after the exchange because of `why`, where it can no longer be named.
void CReplacedFolder::KeepOldSetAside(const std::string& why) {
    if (KeepAside(oldSet, KeptOldSetEnd) == EKept::NotFound)
        Cvx::GenCheck(ERR_PATTERN_SET_OLD_UNSEEN, shownFolder, why, Escaped(newSet));
}

// The old set, kept aside after the run failed as it was compared again or removed, with `failure` told as the reason
// that it is not wholly removed. Where it cannot be kept, the failure goes on as it came.
void CReplacedFolder::KeepOldSetAfterFailure(const std::exception_ptr& failure) {
    std::string why = "an unknown failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        why = error.what();
    } catch (...) {
        // Nothing that names itself: told as unknown.
    }
    // Told inside a sentence of its own.
    if (why.ends_with('.'))
        why.pop_back();
    try {
        KeepOldSetAside("the run failed as it removed the old one (" + why + ")");
    } catch (const Cvx::CCheckException&) {
        throw;
    } catch (...) {
        std::rethrow_exception(failure);
    }
    Cvx::GenCheck(ERR_PATTERN_SET_NOT_REMOVED, shownFolder, Escaped(newSet), why);
}

// What took the set's place is left there, and named; the new set is kept beside it under a name that no run removes.
void CReplacedFolder::KeepAsideFromWhatIsInPlace() {
    struct statx placed {};
    const bool isThere = statx(*parent, name.c_str(), AT_SYMLINK_NOFOLLOW, Described, &placed) == 0;
    const std::string kind = !isThere                   ? std::string("nothing")
                             : S_ISDIR(placed.stx_mode) ? std::string("another folder")
                                                        : std::string(Cvx::KindOf(placed.stx_mode));
    KeepNewSetAside();
    Cvx::GenCheck(ERR_PATTERN_SET_REPLACED, shownFolder, kind, KeptNewSet());
}

// What was added to the set or changed in it while it was trained would be lost at the exchange: the set is left as it
// is, and the new one kept beside it under a name that no run removes. So is a set whose place another file took.
void CReplacedFolder::KeepUnchangedSet() {
    if (!Holds(*parent, name, *oldSet))
        KeepAsideFromWhatIsInPlace();
    const std::string change = ChangeSinceCopied();
    if (change.empty())
        return;
    KeepNewSetAside();
    Cvx::GenCheck(ERR_PATTERN_SET_CHANGED, shownFolder, change, KeptNewSet());
}

// What a survey finds changed in the old set since it was copied, or nothing; a folder in it that others have come
// to be able to change is named as such, in the message of the refusal that follows.
std::string CReplacedFolder::ChangeSinceCopied() const {
    try {
        std::string refusal;
        const std::vector<CSetEntry> found = Survey(oldSet, bounds, &refusal);
        return refusal.empty() ? FirstChange(copied, found, ownOutputs) : refusal;
    } catch (const std::exception& error) {
        return std::string("it could not be read again (") + error.what() + ")";
    }
}

// A save keeps a file's permissions but not its set-user, set-group and sticky bits, nor its access list and other
// attributes, which the copy had. The training saves files at the top of the set only; those below are the copies.
void CReplacedFolder::KeepAttributesOfRewrittenFiles() {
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
        // Refused, the file would go into place without its bits, and the commit be taken for done: it ends the run.
        if ((entry.mode & 07000) != 0 && now.st_uid == entry.owner && now.st_gid == entry.group &&
            fchmod(*saved, (now.st_mode & 0777) | (entry.mode & 07000)) != 0) {
            const int error = errno;
            Cvx::GenCheck(ERR_PATTERN_SET_MODE, ShownIn(bounds, entry.name), std::strerror(error));
        }
        KeepAttributes(*original, *saved, ShownIn(bounds, entry.name));
        KeepFlags(*original, *saved, ShownIn(bounds, entry.name));
        // What was given back goes to the disk with the set, before the exchange.
        if (!IsSynced(*saved))
            KeepNewSetAsideUnsynced();
    }
}

// A new set that could not be put on the disk whole would take the old one's place only until the system stops: the
// set is left as it is, and the new one kept beside it.
void CReplacedFolder::KeepNewSetAsideUnsynced() {
    const int error = errno;
    KeepNewSetAside();
    Cvx::GenCheck(hasOldSet ? LeftAs(isOutputInNewSet, ERR_PATTERN_SET_NOT_SYNCED, ERR_PATTERN_SET_NOT_SYNCED_OUTPUT)
                            : ERR_PATTERN_SET_NOT_SYNCED_FIRST,
                  shownFolder, std::strerror(error), KeptNewSet());
}

// The new set takes the set folder's own owner, group, mode and attributes as they are now, which the user may have
// changed while it trained; a set made anew, the mode that the folder would have been made with.
void CReplacedFolder::GiveSetItsOwnEntry() {
    if (!hasOldSet) {
        // As the folder would have been made, but never so that the next run would refuse it: a group of others that
        // it took from a set-group folder above, or everyone, does not get to write in it. The mode is worked out
        // first and given once, as the new set may be found beside the old and must never be open wider on the way.
        const mode_t mode = freshMode | (StatusOf(*lock).stx_mode & S_ISGID);
        // Refused, the set would go into place the trainer's alone, and the commit be taken for done: it ends the run.
        if (fchmod(*lock, OthersWhoMayChange(*lock, false, {}, mode).empty() ? mode : mode & ~(S_IWGRP | S_IWOTH)) !=
            0) {
            const int error = errno;
            Cvx::GenCheck(ERR_PATTERN_SET_MODE_FIRST, shownFolder, std::strerror(error));
        }
        return;
    }
    // Taken before it is given, so that a change in between is found at the last comparison, not lost.
    givenEntry = OwnEntryOf(*oldSet);
    const struct statx set = StatusOf(*oldSet);
    // With an access list the mode's group bits are the list's mask, which given before the list would be the group's
    // own rights for a moment, as rwx beside a named user's where the group has r-x: the mode goes first without them,
    // and the list then gives them as its mask.
    const bool hasList = fgetxattr(*oldSet, "system.posix_acl_access", nullptr, 0) > 0;
    KeepOwnerAndMode(*lock, set.stx_uid, set.stx_gid, hasList ? set.stx_mode & ~S_IRWXG : set.stx_mode, shownFolder);
    if (StatusOf(*lock).stx_gid != set.stx_gid && (set.stx_mode & S_IRWXG) != 0)
        NameRegrouped(bounds, {}, set.stx_gid);
    KeepAttributes(*oldSet, *lock, shownFolder);
    KeepFlags(*oldSet, *lock, shownFolder);
}

// Until the exchange the new set is under a name that a later run takes for a stopped run's and removes; after it the
// old set would be. It first takes a name that no run removes and the next names, so that a run killed from there to
// the exchange leaves the old set, or the new with whatever was saved or moved into it since, kept beside the set, not
// removed unseen by the next.
void CReplacedFolder::TakeExchangeName() {
    const std::optional<std::string> drawn = Cvx::TryDrawTemporaryName(ExchangedSetEnd);
    if (!drawn) {
        const int error = errno;
        const std::string why =
            std::string("no name could be drawn for the exchange, as the system gave no random bytes (") +
            std::strerror(error) + ")";
        KeepNewSetAside();
        Cvx::GenCheck(LeftAs(isOutputInNewSet, ERR_PATTERN_SET_LEFT, ERR_PATTERN_SET_LEFT_OUTPUT), shownFolder, why,
                      KeptNewSet());
    }
    // The old set takes that name at the exchange, and is locked as the new one is, so that a run started meanwhile
    // tells this live run's from a stopped one's. Shared, as another live run may hold the same old set. No run takes
    // an exclusive lock on the set under its own name: one held there is another process's.
    if (flock(*oldSet, LOCK_SH | LOCK_NB) != 0) {
        const int error = errno;
        const std::string why =
            error == EWOULDBLOCK
                ? std::string("the set could not be locked for the exchange, as another process holds a lock on it (") +
                      std::strerror(error) + ")"
                : std::string("the set could not be locked for the exchange (") + std::strerror(error) + ")";
        KeepNewSetAside();
        Cvx::GenCheck(LeftAs(isOutputInNewSet, ERR_PATTERN_SET_LEFT, ERR_PATTERN_SET_LEFT_OUTPUT), shownFolder, why,
                      KeptNewSet());
    }
    const std::string kept = Stem(name) + *drawn;
    if (renameat2(*parent, newName.c_str(), *parent, kept.c_str(), RENAME_NOREPLACE) != 0) {
        const int error = errno;
        const std::string why =
            std::string("the new set could not be given its name for the exchange (") + std::strerror(error) + ")";
        KeepNewSetAside();
        Cvx::GenCheck(LeftAs(isOutputInNewSet, ERR_PATTERN_SET_LEFT, ERR_PATTERN_SET_LEFT_OUTPUT), shownFolder, why,
                      KeptNewSet());
    }
    newName = kept;
    newSet = Beside(parentPath, kept);
    isAtExchangeName = true;
    Step("set aside");
}

void CReplacedFolder::Commit() {
    // Another folder, or a link, put under the new set's name while it was trained would take the set's place at the
    // exchange: the set is left as it is, and what is there too.
    if (!Holds(*parent, newName, *lock)) {
        isCommitted = true;
        Cvx::GenCheck(hasOldSet ? ERR_PATTERN_SET_NEW_MOVED : ERR_PATTERN_SET_NEW_MOVED_FIRST, shownFolder,
                      Escaped(newSet));
    }
    // What fails from here to the exchange, as an attribute that a full disk will not take, leaves the set as it is,
    // with the run's report where that can go back, and the new set kept beside it under a name that no run removes.
    // Each text says which, as a report that cannot go back stays in the new set.
    try {
        if (hasOldSet) {
            KeepAttributesOfRewrittenFiles();
            KeepUnchangedSet();
            // A run killed once its report is in the new set must leave the set kept, with the report: the new set
            // first takes the name that no run removes.
            if (!ownOutputs.empty())
                TakeExchangeName();
            // The run's own report goes on into the set that takes the old one's place. One that cannot be moved would
            // go with the old set: the set is left as it is, with its report, and the new one kept beside it.
            for (; movedOutputs < ownOutputs.size(); movedOutputs++) {
                const std::string& output = ownOutputs[movedOutputs];
                if (renameat(*oldSet, output.c_str(), *lock, output.c_str()) == 0)
                    continue;
                const int error = errno;
                const std::string why = "the run's own output \"" + Escaped(output) +
                                        "\" could not be moved into the new set (" + std::strerror(error) + ")";
                KeepNewSetAside();
                Cvx::GenCheck(LeftAs(isOutputInNewSet, ERR_PATTERN_SET_LEFT, ERR_PATTERN_SET_LEFT_OUTPUT), shownFolder,
                              why, KeptNewSet());
            }
            Step("outputs moved");
        }
        GiveSetItsOwnEntry();
        if (!IsSynced(*lock))
            KeepNewSetAsideUnsynced();
        Step("checked");
        if (hasOldSet && !isAtExchangeName)
            TakeExchangeName();
    } catch (const Cvx::CCheckException& error) {
        if (isCommitted)
            throw;
        KeepNewSetAside();
        Cvx::GenCheck(hasOldSet
                          ? LeftAs(isOutputInNewSet, ERR_PATTERN_SET_KEPT_ASIDE, ERR_PATTERN_SET_KEPT_ASIDE_OUTPUT)
                          : ERR_PATTERN_SET_KEPT_ASIDE_FIRST,
                      shownFolder, error.what(), KeptNewSet());
    } catch (...) {
        // A failure that is none of the set's, as memory that ran out, has a message that does not name the new set:
        // it is named here, before that message.
        if (!isCommitted) {
            KeepNewSetAside();
            // The set is left as it is only where the run's own output went back into it.
            const Cvx::CMessage& told = !hasOldSet         ? MSG_PATTERN_SET_KEPT_ON_FAILURE_FIRST
                                        : isOutputInNewSet ? MSG_PATTERN_SET_KEPT_ON_FAILURE_OUTPUT_NOT_BACK
                                                           : MSG_PATTERN_SET_KEPT_ON_FAILURE;
            Cvx::Warning(told.Text(shownFolder, KeptNewSet()));
        }
        throw;
    }
    // One exchange of names puts the whole new set in place, with nothing between; the old set is then under the name
    // the new one took, and goes.
    if (renameat2(*parent, newName.c_str(), *parent, name.c_str(), hasOldSet ? RENAME_EXCHANGE : RENAME_NOREPLACE) !=
        0) {
        // Two renames in its place would leave a moment with no set at all: the new one is kept beside it.
        const int error = errno;
        // A first set whose place another folder took while it was trained, as another user's in a folder that
        // everyone may write in, leaves that folder as it is; a set that went leaves its place empty.
        if ((!hasOldSet && error == EEXIST) || (hasOldSet && error == ENOENT && Holds(*parent, newName, *lock)))
            KeepAsideFromWhatIsInPlace();
        KeepNewSetAside();
        // A set made anew was renamed into an empty place, not exchanged, and no set was there to be left as it is.
        if (error != EINVAL && error != ENOSYS && error != EXDEV)
            Cvx::GenCheck(hasOldSet ? LeftAs(isOutputInNewSet, ERR_PATTERN_SET_LEFT, ERR_PATTERN_SET_LEFT_OUTPUT)
                                    : ERR_PATTERN_SET_LEFT_FIRST,
                          shownFolder,
                          std::string(hasOldSet ? "the exchange with the new set failed ("
                                                : "the new set could not be renamed into its place (") +
                              std::strerror(error) + ")",
                          KeptNewSet());
        Cvx::GenCheck(
            hasOldSet ? LeftAs(isOutputInNewSet, ERR_PATTERN_SET_NOT_EXCHANGED, ERR_PATTERN_SET_NOT_EXCHANGED_OUTPUT)
                      : ERR_PATTERN_SET_NOT_EXCHANGED_FIRST,
            shownFolder, std::strerror(error), KeptNewSet());
    }
    Step("names exchanged");
    // The exchange goes by names: if what stood under them in the moment before it was not the two sets, it is undone.
    // Where the new set went into place, what it took the place of was not the set, which is named; otherwise the new
    // set, wherever it is.
    if (const bool isInPlace = Holds(*parent, name, *lock);
        !isInPlace || (hasOldSet && !Holds(*parent, newName, *oldSet))) {
        const bool isUndone = hasOldSet
                                  ? renameat2(*parent, newName.c_str(), *parent, name.c_str(), RENAME_EXCHANGE) == 0
                                  : renameat2(*parent, name.c_str(), *parent, newName.c_str(), RENAME_NOREPLACE) == 0;
        const int undoError = errno;
        isCommitted = true;
        if (isInPlace && Holds(*parent, newName, *lock))
            KeepAsideFromWhatIsInPlace();
        // Not undone, the new set stays in the set's place, and what it took the place of went under the exchange's
        // name: said to be left there only where a folder of this user's is there now, which the next run names.
        if (!isUndone && isInPlace && Holds(*parent, name, *lock)) {
            struct stat left {};
            const bool isThere = fstatat(*parent, newName.c_str(), &left, AT_SYMLINK_NOFOLLOW) == 0;
            if (isThere && S_ISDIR(left.st_mode) && left.st_uid == geteuid())
                Cvx::GenCheck(ERR_PATTERN_SET_NOT_UNDONE, shownFolder, std::strerror(undoError), Escaped(newSet));
            const std::string kind = !isThere                ? std::string("nothing")
                                     : S_ISDIR(left.st_mode) ? std::string("another user's folder")
                                                             : std::string(Cvx::KindOf(left.st_mode));
            Cvx::GenCheck(ERR_PATTERN_SET_NOT_UNDONE_UNNAMED, shownFolder, std::strerror(undoError),
                          MSG_PATTERN_SET_EXCHANGE_NAME_HOLDS.Text(Escaped(newSet), kind));
        }
        // Not undone where the new set was not what stood under the exchange's name: the set went there, and what
        // stood there into its place.
        // The run's own output, which went into the new set, cannot go back into the set out of its place: the new
        // set that holds it is named where it is found, as one kept aside.
        if (!isUndone && hasOldSet && !isInPlace && Holds(*parent, newName, *oldSet)) {
            const std::string exchanged = Escaped(newSet);
            // Where the new set is not found, this text says so: the set was not left as it is.
            if (movedOutputs > 0) {
                KeepNewSetAside(false);
                Cvx::GenCheck(ERR_PATTERN_SET_NOT_UNDONE_MOVED_OUTPUT, shownFolder, std::strerror(undoError),
                              newSetKept == EKept::NotFound
                                  ? MSG_PATTERN_SET_NOT_UNDONE_UNSEEN.Text(exchanged)
                                  : MSG_PATTERN_SET_NOT_UNDONE_WHERE.Text(exchanged, KeptNewSet()));
            }
            Cvx::GenCheck(ERR_PATTERN_SET_NOT_UNDONE_MOVED, shownFolder, exchanged, std::strerror(undoError));
        }
        // Undone, the set is back in its place, and what stood under the exchange's name back there; the run's own
        // output, which went into the new set, goes back into the set where it can, and the new set is named where it
        // is found, as one kept aside.
        if (isUndone && hasOldSet && !isInPlace && movedOutputs > 0) {
            KeepNewSetAside();
            Cvx::GenCheck(LeftAs(isOutputInNewSet, ERR_PATTERN_SET_LEFT, ERR_PATTERN_SET_LEFT_OUTPUT), shownFolder,
                          "the new set was moved or replaced while it was trained, and the exchange, which put what "
                          "stood under the new set's name in the set's place, was undone",
                          KeptNewSet());
        }
        Cvx::GenCheck(hasOldSet ? ERR_PATTERN_SET_NEW_MOVED : ERR_PATTERN_SET_NEW_MOVED_FIRST, shownFolder,
                      Escaped(newSet));
    }
    isCommitted = true;
    // An exchange that may not have reached the disk may be undone when the system stops, and the old set, emptied by
    // then, would be in the set's place: it is kept as it is.
    const bool isSynced = IsSynced(*parent);
    const int syncError = errno;
    Step("exchanged");
    if (!isSynced) {
        const std::string why =
            std::string("the exchange could not be written to the disk (") + std::strerror(syncError) + ")";
        if (!hasOldSet)
            Cvx::GenCheck(ERR_PATTERN_SET_EXCHANGE_NOT_SYNCED, shownFolder, std::strerror(syncError));
        KeepOldSetAside(why);
        Cvx::GenCheck(ERR_PATTERN_SET_NOT_REMOVED, shownFolder, Escaped(newSet), why);
    }
    if (!hasOldSet)
        return;
    // What was saved into the old set after it was compared, or after the exchange through a folder open in it, would
    // go with it: it is compared once more, and kept if it changed.
    std::string change, failure;
    try {
        change = ChangeSinceCopied();
        // The set folder's own entry was given to the new set at the end: a change to it since is the old set's alone.
        if (change.empty() && OwnEntryOf(*oldSet) != givenEntry)
            change = "the folder's own mode, owner, access list or attributes were changed";
        if (change.empty()) {
            Step("compared again");
            RemoveHeld(*parent, newName, oldSet, bounds, failure, &copied, &givenEntry, &afterStep);
        }
    } catch (...) {
        // A failure of the run's own, as memory that ran out or a name that could not be drawn, comes after the new set
        // went into place: the set was replaced, and what is left of the old one is kept and named all the same.
        KeepOldSetAfterFailure(std::current_exception());
    }
    if (!change.empty()) {
        KeepOldSetAside("in the old one " + change + " after it was compared");
        Cvx::GenCheck(ERR_PATTERN_SET_OLD_CHANGED, shownFolder, change, Escaped(newSet));
    }
    Step("old set removed");
    // What is left of it, as a file saved into it while it was removed, is kept under a name that no run removes.
    if (!failure.empty()) {
        KeepOldSetAside("the old one could not be wholly removed (" + failure + ")");
        Cvx::GenCheck(ERR_PATTERN_SET_NOT_REMOVED, shownFolder, Escaped(newSet), failure);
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
