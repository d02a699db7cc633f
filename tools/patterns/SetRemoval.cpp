// The removal of a pattern set that the run checked and holds open, emptied where it stands, and of what stopped runs
// left beside it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <optional>

#include "FolderAccess.h"
#include "SetWalk.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"

namespace Draveth::Patterns {

namespace {

constexpr Cvx::CError ERR_PATTERN_SET_LEFTOVER_KEPT{"ERR_PATTERN_SET_LEFTOVER_KEPT"};
constexpr Cvx::CError ERR_PATTERN_SET_PROBE_NAME_HELD{"ERR_PATTERN_SET_PROBE_NAME_HELD"};

constexpr Cvx::CError ERR_PATTERN_SET_STOPPED_AT_EXCHANGE{"ERR_PATTERN_SET_STOPPED_AT_EXCHANGE"};
constexpr Cvx::CError ERR_PATTERN_SET_KEPT_UNDER_NEW{"ERR_PATTERN_SET_KEPT_UNDER_NEW"};
constexpr Cvx::CError ERR_PATTERN_SET_LIVE_EXCHANGE{"ERR_PATTERN_SET_LIVE_EXCHANGE"};
constexpr Cvx::CError ERR_PATTERN_SET_MAYBE_LIVE_EXCHANGE{"ERR_PATTERN_SET_MAYBE_LIVE_EXCHANGE"};
constexpr Cvx::CMessage MSG_PATTERN_SET_LEFTOVER_NOT_REMOVED{"MSG_PATTERN_SET_LEFTOVER_NOT_REMOVED"};
constexpr Cvx::CMessage MSG_PATTERN_SET_LEFTOVER_NOT_OPENED{"MSG_PATTERN_SET_LEFTOVER_NOT_OPENED"};

bool IsClosedCopy(const struct stat& found, const CClosedCopy& closed) {
    return S_ISDIR(found.st_mode) && found.st_dev == closed.device && found.st_ino == closed.inode &&
           found.st_uid == geteuid() && (found.st_mode & S_IRWXU) == (closed.mode & S_IRWXU);
}

/// What this user's stopped run cannot have left in a leftover of its name, as another user's file or a folder that
/// others may write in, or nothing. Gives in `entries` what the leftover holds.
std::string NotLeftByARun(const CDescriptor& folder, const CSetBounds& bounds, std::vector<CSetEntry>& entries) {
    std::string refusal;
    try {
        entries = Survey(folder, bounds, &refusal);
    } catch (const std::exception& error) {
        return std::string("it could not be read (") + error.what() + ")";
    }
    if (!refusal.empty())
        return refusal;
    for (size_t index = 0; index < entries.size(); index++)
        if (entries[index].owner != geteuid())
            return Quoted(Shortened(PlaceOf(entries, static_cast<int>(index)))) + " in it belongs to " +
                   UserName(entries[index].owner);
    return {};
}

/// What a new set is made in; earlier versions named it after their process number.
constexpr std::string_view NewSetDraw = ".draveth-";
constexpr size_t NewSetLetters = 12;

/// A new set beside the folder named `name`: by the process that made it in the old form, or by a drawn name.
struct CNewSetName {
    pid_t maker = 0;
    bool isDrawn = false;
};

/// Whether `middle` is a drawn name's middle.
bool IsDrawn(std::string_view middle) {
    return middle.starts_with(NewSetDraw) && middle.size() == NewSetDraw.size() + NewSetLetters &&
           middle.substr(NewSetDraw.size()).find_first_not_of("abcdefghijklmnopqrstuvwxyz234567") == std::string::npos;
}

/// Whether `entry` is the name that a set `name` is given just before the exchange.
bool IsExchangedSetName(std::string_view entry, std::string_view name) {
    const std::string prefix = Stem(std::string(name));
    return entry.starts_with(prefix) && entry.ends_with(ExchangedSetEnd) &&
           IsDrawn(entry.substr(prefix.size(), entry.size() - prefix.size() - ExchangedSetEnd.size()));
}

/// Whether a failure came from descriptors or memory that ran out, which tell nothing of what was looked at.
bool IsOutOfMeans(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM;
}

/// Whether `entry` is the name of the folder of a run's own that its exchange probe moves a set `name` onto.
bool IsProbeName(std::string_view entry, std::string_view name) {
    const std::string prefix = "." + Stem(std::string(name));
    return entry.starts_with(prefix) && entry.ends_with(ProbeEnd) &&
           IsDrawn(entry.substr(prefix.size(), entry.size() - prefix.size() - ProbeEnd.size()));
}

std::optional<CNewSetName> ParseNewSetName(std::string_view entry, std::string_view name) {
    const std::string prefix = "." + Stem(std::string(name));
    if (!entry.starts_with(prefix) || !entry.ends_with(NewSetEnd))
        return std::nullopt;
    const std::string_view middle = entry.substr(prefix.size(), entry.size() - prefix.size() - NewSetEnd.size());
    if (IsDrawn(middle))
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

}  // namespace

std::string Stem(const std::string& name) {
    constexpr size_t Room = NAME_MAX - 1 - NewSetDraw.size() - NewSetLetters - KeptSetEnd.size();
    size_t size = std::min(name.size(), Room);
    // Not within a letter of UTF-8, which is at most four bytes long; a name that is no UTF-8 there is cut where it
    // fits, so that the names beside it still begin with the set's.
    constexpr size_t LongestLetter = 4;
    size_t start = size;
    while (start > 0 && size - start < LongestLetter - 1 && start < name.size() &&
           (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80)
        start--;
    const bool isLetterStart = start == name.size() || (static_cast<unsigned char>(name[start]) & 0xC0) != 0x80;
    return name.substr(0, isLetterStart && start > 0 ? start : size);
}

namespace {

/// The end of the name of the folder of the run's own that an old set's entries are moved into to be compared.
constexpr std::string_view MovedEnd = ".removed";

/// An entry of an old set as it is taken away: moved into a folder of the run's own, which no one else can reach,
/// compared there with what was copied, and removed only if it is alike, so that a save made in the meantime is kept.
/// A save that renames a new file over the entry before the move has it compared; one after it makes a new entry.
struct CRemoval {
    int inFolder;
    const std::string& name;
    const CDescriptor& moved;
    const CSetEntry& was;
    const CSetBounds& bounds;
    const std::string& movedFolder;
    /// The name it takes among the moved.
    std::string movedName;

    /// Whether the entry as it is now is still as it was copied.
    bool IsAsCopied(const struct statx& now) const { return IsAlike(was, EntryOf(now, name, was.parent, bounds)); }

    /// Moves it, or gives false with the error in errno.
    bool Move() const { return renameat2(inFolder, name.c_str(), *moved, movedName.c_str(), RENAME_NOREPLACE) == 0; }

    /// Whether what was moved is the entry that was compared, with what it held then: its own entry, but for the
    /// time of the change that the move itself gives it, and, for one held open as `opened`, its own attributes.
    bool IsMovedAlike(const CDescriptor& opened, const std::string& ownEntry) const {
        struct statx now {};
        if (statx(*moved, movedName.c_str(), AT_SYMLINK_NOFOLLOW, Described, &now) != 0)
            return false;
        CSetEntry entry = EntryOf(now, name, was.parent, bounds);
        entry.changed = was.changed;
        return IsAlike(was, entry) &&
               (!opened.IsOpen() || (IsSame(StatusOf(*opened), now) && OwnEntryOf(*opened) == ownEntry));
    }

    /// Puts what differs back in its place, with the old set; gives what it says of it.
    std::string PutBack(std::string_view why) const {
        if (renameat2(*moved, movedName.c_str(), inFolder, name.c_str(), RENAME_NOREPLACE) == 0)
            return std::string(why);
        return std::string(why) + ", and is kept in it as " + Quoted(Escaped(movedFolder + "/" + movedName));
    }
};

}  // namespace

void Empty(CDescriptor& folder, const CSetBounds& bounds, std::string& failure, const std::vector<CSetEntry>* known,
           const CReplacedFolder::StepHook* step) {
    CWalkPlace at;
    const auto fail = [&](const std::string& name, const std::string& why) {
        if (failure.empty())
            failure = Quoted(Shortened(Within(at.place, name))) + " in it " + why;
    };
    const auto stepped = [&](std::string_view what, const std::string& name) {
        if (step != nullptr && *step)
            (*step)(std::string(what) + " " + Within(at.place, name));
    };
    // What was known of the folder, by its entry's index there and its name.
    std::map<std::pair<int, std::string_view>, int> listed;
    for (size_t index = 0; known != nullptr && index < known->size(); index++)
        listed[{(*known)[index].parent, (*known)[index].name}] = static_cast<int>(index);
    std::vector<CWalkLevel> levels(1);
    if (!ListNames(*folder, levels.back().names)) {
        const int error = errno;
        failure = std::string("could not be read (") + std::strerror(error) + ")";
        return;
    }
    levels.back().from = StatusOf(*folder);
    // What is compared is moved first into a folder of the run's own, made after the listing so that it is not in it,
    // and the trainer's alone, whatever the umask or the folder's access list; on vfat, whose mount gives every folder
    // its mode, it has that mode, as every other folder there.
    const CDescriptor top = Again(folder);
    if (!top.IsOpen()) {
        const int error = errno;
        failure = std::string("could not be emptied (") + std::strerror(error) + ")";
        return;
    }
    std::string movedFolder;
    CDescriptor moved;
    if (known != nullptr) {
        movedFolder = Cvx::DrawTemporaryName(MovedEnd);
        if (mkdirat(*top, movedFolder.c_str(), S_IRWXU) == 0) {
            moved = CDescriptor(OpenFolder(*top, movedFolder));
            // One that cannot be held would stay in what is kept, as nothing else removes it.
            if (!moved.IsOpen())
                RemoveMadeFolder(*top, movedFolder);
        }
        if (!moved.IsOpen() || !Holds(*top, movedFolder, *moved)) {
            const int error = errno;
            failure = std::string("could not be emptied: no folder of the run's own could be made in it (") +
                      std::strerror(error) + ")";
            return;
        }
        MakePrivate(*moved);
    }
    struct statx movedStatus {};
    if (moved.IsOpen())
        movedStatus = StatusOf(*moved);
    size_t movedCount = 0;
    while (!levels.empty()) {
        CWalkLevel& level = levels.back();
        if (level.next == level.names.size()) {
            const size_t above = level.placeAbove;
            const struct statx left = level.from;
            const std::string ownEntry = level.ownEntry;
            levels.pop_back();
            if (levels.empty())
                break;
            const std::string name = at.Leave(above);
            if (const std::string why = GoUp(folder, levels.back().from); !why.empty()) {
                fail(name, why);
                return;
            }
            if (!moved.IsOpen()) {
                // One that still holds what was kept is left with it, which is named already.
                if (unlinkat(*folder, name.c_str(), AT_REMOVEDIR) != 0) {
                    const int error = errno;
                    if (error != ENOENT && !(error == ENOTEMPTY && !failure.empty()))
                        fail(name, std::string("could not be removed (") + std::strerror(error) + ")");
                }
                continue;
            }
            // The emptied folder goes as a file does, and is compared by its own mode, owner, access list and
            // attributes, as its times changed with what went from it.
            const std::string movedName = std::to_string(movedCount++);
            if (renameat2(*folder, name.c_str(), *moved, movedName.c_str(), RENAME_NOREPLACE) != 0) {
                if (const int error = errno; error != ENOENT)
                    fail(name, std::string("could not be moved to be removed (") + std::strerror(error) + ")");
                continue;
            }
            const CDescriptor emptied(OpenFolder(*moved, movedName));
            const bool isAlike =
                emptied.IsOpen() && IsSame(StatusOf(*emptied), left) && OwnEntryOf(*emptied) == ownEntry;
            if (isAlike && unlinkat(*moved, movedName.c_str(), AT_REMOVEDIR) == 0)
                continue;
            const int error = errno;
            // One that still holds what was kept is left with it, which is named already.
            const std::string why = !isAlike ? "was changed after it was compared"
                                    : error == ENOTEMPTY
                                        ? "had something saved into it as it was removed"
                                        : std::string("could not be removed (") + std::strerror(error) + ")";
            const CSetEntry entry{.name = name};
            const std::string putBack =
                CRemoval{*folder, name, moved, entry, bounds, movedFolder, movedName}.PutBack(why);
            if (!(isAlike && error == ENOTEMPTY && !failure.empty()))
                fail(name, putBack);
            continue;
        }
        const std::string name = level.names[level.next++];
        struct statx status {};
        if (statx(*folder, name.c_str(), AT_SYMLINK_NOFOLLOW, Described, &status) != 0)
            continue;
        if (moved.IsOpen() && level.entry < 0 && IsSame(status, movedStatus))
            continue;
        if (IsMounted(status, bounds)) {
            fail(name, "is a mount point");
            continue;
        }
        if (known == nullptr) {
            if (!S_ISDIR(status.stx_mode)) {
                if (unlinkat(*folder, name.c_str(), 0) != 0) {
                    if (const int error = errno; error != ENOENT)
                        fail(name, std::string("could not be removed (") + std::strerror(error) + ")");
                }
                continue;
            }
        }
        // Only what is as it was known goes: what reached the folder since, or changed in it, is kept and named.
        const auto found = known == nullptr ? listed.end() : listed.find({level.entry, name});
        if (known != nullptr && found == listed.end()) {
            fail(name, "was added after it was compared");
            continue;
        }
        // A file or folder is held open from before its last comparison, so that its own attributes, which change
        // nothing else of its entry, are known to be the same from then until it has gone.
        CDescriptor opened;
        std::string ownEntry;
        if (known != nullptr && (S_ISREG(status.stx_mode) || S_ISDIR(status.stx_mode))) {
            opened = CDescriptor(
                S_ISDIR(status.stx_mode)
                    ? OpenFolder(*folder, name)
                    : openat(*folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            if (opened.IsOpen()) {
                ownEntry = OwnEntryOf(*opened);
                status = StatusOf(*opened);
            } else if (S_ISDIR(status.stx_mode) || errno != EACCES) {
                fail(name, "could not be opened");
                continue;
            }
        }
        if (known != nullptr) {
            const CSetEntry& was = (*known)[found->second];
            const CRemoval removal{*folder, name, moved, was, bounds, movedFolder, std::to_string(movedCount)};
            if (!removal.IsAsCopied(status)) {
                fail(name, "was changed after it was compared");
                continue;
            }
            if (!S_ISDIR(status.stx_mode)) {
                stepped("looked at", name);
                movedCount++;
                // One that went meanwhile was removed by whoever took it.
                if (!removal.Move()) {
                    if (const int error = errno; error != ENOENT)
                        fail(name, std::string("could not be moved to be removed (") + std::strerror(error) + ")");
                    continue;
                }
                stepped("moved aside", name);
                if (!removal.IsMovedAlike(opened, ownEntry))
                    fail(name, removal.PutBack("was changed after it was compared"));
                else if (unlinkat(*moved, removal.movedName.c_str(), 0) != 0) {
                    const int error = errno;
                    fail(name, removal.PutBack(std::string("could not be removed (") + std::strerror(error) + ")"));
                }
                continue;
            }
        }
        if (!opened.IsOpen())
            opened = CDescriptor(OpenFolder(*folder, name));
        if (!opened.IsOpen() || !IsSame(StatusOf(*opened), status)) {
            fail(name, "could not be opened");
            continue;
        }
        CWalkLevel inner;
        if (!ListNames(*opened, inner.names)) {
            const int error = errno;
            fail(name, std::string("could not be read (") + std::strerror(error) + ")");
            continue;
        }
        inner.from = status;
        inner.entry = known == nullptr ? -1 : found->second;
        inner.ownEntry = std::move(ownEntry);
        inner.placeAbove = at.Enter(name);
        folder = std::move(opened);
        levels.push_back(std::move(inner));
    }
    // Empty unless something that differs could not be put back, which stays in it with the old set, named.
    if (moved.IsOpen() && Holds(*top, movedFolder, *moved))
        unlinkat(*top, movedFolder.c_str(), AT_REMOVEDIR);
}

std::vector<std::string> NamesOnTheWay(const std::string& place) {
    std::vector<std::string> names;
    for (size_t start = 0, end = 0; start <= place.size(); start = end + 1) {
        end = std::min(place.find('/', start), place.size());
        names.push_back(place.substr(start, end - start));
    }
    return names;
}

std::string OpenClosedCopy(const CDescriptor& top, const CClosedCopy& closed) {
    CDescriptor in = Again(top);
    if (!in.IsOpen())
        return std::strerror(errno);
    int error = 0;
    for (size_t index = 0; in.IsOpen() && index + 1 < closed.names.size(); index++) {
        const int next = OpenFolder(*in, closed.names[index]);
        error = errno;
        in = CDescriptor(next);
    }
    // A folder on the way that is gone, or no longer a folder, leaves nothing to open; one that could not be opened for
    // want of descriptors or memory may still hold the copy, which then stays closed.
    if (!in.IsOpen() && IsOutOfMeans(error))
        return std::strerror(error);
    const char* const name = closed.names.back().c_str();
    if (struct stat found{};
        !in.IsOpen() || fstatat(*in, name, &found, AT_SYMLINK_NOFOLLOW) != 0 || !IsClosedCopy(found, closed))
        return {};
    // Opened itself, where its owner may read it, as 0555, and changed through that, so that no other folder put under
    // its name meanwhile is: the change needs nothing but the folder, where /proc is not mounted too.
    const CDescriptor folder(OpenFolder(*in, name));
    if (folder.IsOpen()) {
        if (struct stat opened{}; fstat(*folder, &opened) != 0 || !IsClosedCopy(opened, closed))
            return {};
        return fchmod(*folder, S_IRWXU) == 0 ? std::string() : std::strerror(errno);
    }
    if (const int error = errno; error != EACCES)
        return std::strerror(error);
    // One its owner may not read, copied from a folder that the trainer reads as one of its group or of others, is
    // changed by its name, following no link; only this user, or root, can enter the copy to put another there.
    return fchmodat(*in, name, S_IRWXU, AT_SYMLINK_NOFOLLOW) == 0 ? std::string() : std::strerror(errno);
}

// Removes the folder that was checked, by its open descriptor, and its name only while the name holds it; with
// `ownEntry`, only while its own mode, owner, access list and attributes are still that.
void RemoveHeld(int parent, const std::string& name, const CDescriptor& held, const CSetBounds& bounds,
                std::string& failure, const std::vector<CSetEntry>* known, const std::string* ownEntry,
                const CReplacedFolder::StepHook* step) {
    if (!Holds(parent, name, *held)) {
        failure = NoLongerThere;
        return;
    }
    CDescriptor folder = Again(held);
    if (!folder.IsOpen()) {
        const int error = errno;
        failure = std::string("could not be read (") + std::strerror(error) + ")";
        return;
    }
    Empty(folder, bounds, failure, known, step);
    if (failure.empty() && ownEntry != nullptr && OwnEntryOf(*held) != *ownEntry)
        failure = "its own mode, owner, access list or attributes were changed after it was compared";
    if (failure.empty() && Holds(parent, name, *held) && unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0) {
        const int error = errno;
        if (error != ENOENT)
            failure = error == ENOTEMPTY && known != nullptr
                          ? "something was saved into it as it was removed"
                          : std::string("it could not be removed (") + std::strerror(error) + ")";
    }
}

// A run that was stopped leaves its new set, or after the exchange the old one, under its own name. A run holds a lock
// on its new set while it lives, whatever container it runs in, so a set that can be locked is a stopped run's; one of
// a file system without locks is taken only in the old form, by its maker's number when that process is gone. Only a
// folder of this user's is taken, which no other user can have put there, as the folder above lets no one else rename.
// Each is looked at before any is removed, so that a run that refuses one removes nothing; each is then removed as it
// was found, and what reached it since is left in it.
void RemoveStoppedRuns(int parent, const std::string& parentPath, const std::string& name, const CSetBounds& bounds,
                       const CReplacedFolder::StepHook* step) {
    std::vector<std::string> entries;
    try {
        entries = NamesIn(parent, bounds.shown);
    } catch (const std::exception&) {
        return;
    }
    struct CLeftover {
        std::string entry, shown;
        CDescriptor folder;
        std::vector<CSetEntry> held;
    };
    std::vector<CLeftover> leftovers;
    struct CProbe {
        std::string entry, shown;
        CDescriptor folder;
    };
    std::vector<CProbe> probes;
    for (const std::string& entry : entries) {
        const std::string shown = Escaped(parentPath == "." ? entry : parentPath + "/" + entry);
        // A run stopped at the exchange leaves there the old set, part of it or the new one, which may hold work saved
        // since: neither its own nor a later run can tell which, so it is kept, and named until the user has seen to
        // it. Only a folder of this user's can be a run's of this user's; another user's is no concern of this run.
        // A live run holds a lock on what is under that name, its new set and then the old one, until it ends.
        if (struct stat found{}; IsExchangedSetName(entry, name) &&
                                 fstatat(parent, entry.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                                 S_ISDIR(found.st_mode) && found.st_uid == geteuid()) {
            // Only a lock taken tells a stopped run's: a folder that cannot be opened, its mode changed while a run
            // trained, or a lock that cannot be tested may be a live run's new set, which the user must not remove.
            CDescriptor held(OpenFolder(parent, entry));
            if (!held.IsOpen()) {
                const int error = errno;
                // Gone since it was looked at, as a live run's old set that it removed or kept aside, or put there
                // since as a link or a file: no run's set is there now.
                if (error == ENOENT || error == ELOOP || error == ENOTDIR)
                    continue;
                Cvx::GenCheck(ERR_PATTERN_SET_MAYBE_LIVE_EXCHANGE, bounds.shown, shown,
                              std::string("could not be opened (") + std::strerror(error) + ")");
            }
            // Decided on what was opened: a folder of this user's put there since the look may be a stopped run's set
            // as well, and goes on to the lock test; only what is not one is passed over.
            if (struct stat opened{};
                fstat(*held, &opened) != 0 || !S_ISDIR(opened.st_mode) || opened.st_uid != geteuid())
                continue;
            // The folder that a run probing the exchange moves the set onto has that name only while it holds the
            // probe's marker, empty: no set, as a set that holds the marker's name is refused. An empty folder there,
            // or one that cannot be listed, may be an empty set, and is named as any. A live run's is passed over, as
            // that run removes it; a stopped run's goes once all are looked at. A marker that went between the listing
            // and its opening was a live probe's that ended: the folder is listed again.
            bool isProbe = false;
            for (int look = 0; look < 2; look++) {
                // Descriptors or memory that ran out tell nothing of what it holds: it may be a live run's.
                const auto refuseUnlisted = [&](int error) {
                    if (IsOutOfMeans(error))
                        Cvx::GenCheck(ERR_PATTERN_SET_MAYBE_LIVE_EXCHANGE, bounds.shown, shown,
                                      std::string("could not be listed (") + std::strerror(error) + ")");
                };
                std::vector<std::string> inside;
                if (!ListNames(*held, inside))
                    refuseUnlisted(errno);
                if (inside.size() != 1 || inside.front() != ProbeMarker)
                    break;
                if (step != nullptr && *step)
                    (*step)("exchange folder listed");
                const CDescriptor marker(OpenFolder(*held, ProbeMarker));
                if (!marker.IsOpen() && errno == ENOENT)
                    continue;
                if (!marker.IsOpen())
                    refuseUnlisted(errno);
                std::vector<std::string> marked;
                isProbe = marker.IsOpen() && ListNames(*marker, marked) && marked.empty();
                if (marker.IsOpen() && !isProbe && marked.empty())
                    refuseUnlisted(errno);
                break;
            }
            if (isProbe) {
                if (flock(*held, LOCK_EX | LOCK_NB) == 0) {
                    probes.push_back({entry, shown, std::move(held)});
                    continue;
                }
                if (errno == EWOULDBLOCK)
                    continue;
            }
            // A live run's folder that it removed since it was opened, its probe's or its old set, holds no set:
            // nothing is there to name.
            if (!Holds(parent, entry, *held))
                continue;
            if (flock(*held, LOCK_EX | LOCK_NB) != 0) {
                const int error = errno;
                // Any process that may read the folder can lock it, not only a run.
                if (error == EWOULDBLOCK)
                    Cvx::GenCheck(ERR_PATTERN_SET_LIVE_EXCHANGE, bounds.shown, shown);
                Cvx::GenCheck(ERR_PATTERN_SET_MAYBE_LIVE_EXCHANGE, bounds.shown, shown,
                              std::string("could not be locked (") + std::strerror(error) + ")");
            }
            // Locked now, so the run that held it has ended: what its name still holds is a stopped run's.
            if (!Holds(parent, entry, *held))
                continue;
            Cvx::GenCheck(ERR_PATTERN_SET_STOPPED_AT_EXCHANGE, bounds.shown, shown);
        }
        // The probe's own folder, under its private name: a live run's is locked, and passed over, and so is one
        // that cannot be told; a stopped run's, empty or holding the empty marker alone, goes once all are looked at.
        // Anything else there is a folder that took the probe's place, which a run renamed by name, and is kept.
        if (IsProbeName(entry, name)) {
            CDescriptor held(OpenFolder(parent, entry));
            // A live run's own is the user's alone to enter, and opens; one of the user's that its rights keep closed
            // is none of a run's, and is named. One that cannot be opened for another reason, as descriptors that ran
            // out, is passed over, as one gone since or no folder is: nothing of it is removed.
            if (const int error = held.IsOpen() ? 0 : errno; error == EACCES || error == EPERM) {
                if (struct stat found{}; fstatat(parent, entry.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                                         S_ISDIR(found.st_mode) && found.st_uid == geteuid())
                    Cvx::GenCheck(ERR_PATTERN_SET_PROBE_NAME_HELD, bounds.shown, shown);
            }
            if (!held.IsOpen() || flock(*held, LOCK_EX | LOCK_NB) != 0)
                continue;
            const struct statx status = StatusOf(*held);
            if (!S_ISDIR(status.stx_mode) || status.stx_uid != geteuid() || IsMounted(status, bounds) ||
                !Holds(parent, entry, *held))
                continue;
            std::vector<std::string> inside, marked;
            const bool isListed = ListNames(*held, inside);
            bool isUntold = !isListed && IsOutOfMeans(errno);
            bool isProbe = isListed && inside.size() <= 1;
            if (isProbe && !inside.empty()) {
                const bool isMarker = inside.front() == ProbeMarker;
                const CDescriptor marker(isMarker ? OpenFolder(*held, ProbeMarker) : -1);
                const bool isMarkerListed = marker.IsOpen() && ListNames(*marker, marked);
                isUntold = isMarker && !isMarkerListed && IsOutOfMeans(errno);
                isProbe = isMarkerListed && marked.empty();
            }
            // One that descriptors or memory that ran out keep from being looked into is passed over, as one that
            // cannot be opened for such a reason is: nothing of it is removed, and nothing untrue is said of it.
            if (isUntold)
                continue;
            if (!isProbe)
                Cvx::GenCheck(ERR_PATTERN_SET_PROBE_NAME_HELD, bounds.shown, shown);
            probes.push_back({entry, shown, std::move(held)});
            continue;
        }
        const std::optional<CNewSetName> made = ParseNewSetName(entry, name);
        if (!made || (!made->isDrawn && made->maker != getpid() && (kill(made->maker, 0) == 0 || errno != ESRCH)))
            continue;
        CDescriptor folder(OpenFolder(parent, entry));
        if (!folder.IsOpen())
            continue;
        const bool isFree = flock(*folder, LOCK_EX | LOCK_NB) == 0 || (!made->isDrawn && errno != EWOULDBLOCK);
        const struct statx status = StatusOf(*folder);
        if (!isFree || status.stx_uid != geteuid() || IsMounted(status, bounds))
            continue;
        // A new set that a run kept aside after a failure but could not rename holds what it trained: it is kept, and
        // named until the user has seen to it.
        if (struct stat marker{}; fstatat(*folder, KeptSetMarker, &marker, AT_SYMLINK_NOFOLLOW) == 0)
            Cvx::GenCheck(ERR_PATTERN_SET_KEPT_UNDER_NEW, bounds.shown, shown);
        // One that holds what this user's run cannot have put there is kept and named, before anything is written.
        CSetBounds leftover = bounds;
        leftover.shown = shown;
        std::vector<CSetEntry> held;
        if (const std::string why = NotLeftByARun(folder, leftover, held); !why.empty())
            Cvx::GenCheck(ERR_PATTERN_SET_LEFTOVER_KEPT, bounds.shown, shown, why);
        leftovers.push_back({entry, shown, std::move(folder), std::move(held)});
    }
    // A stopped run's probe folder holds no set: it goes, with its empty marker, while its name still holds it. One
    // that cannot go, as something saved into it since, is named where it stays.
    for (const CProbe& probe : probes) {
        int error = unlinkat(*probe.folder, ProbeMarker, AT_REMOVEDIR) != 0 && errno != ENOENT ? errno : 0;
        // One that someone moved away meanwhile is no longer this run's to name.
        if (!Holds(parent, probe.entry, *probe.folder))
            continue;
        if (error == 0 && unlinkat(parent, probe.entry.c_str(), AT_REMOVEDIR) != 0)
            error = errno;
        if (error != 0 && error != ENOENT)
            Cvx::Warning(MSG_PATTERN_SET_LEFTOVER_NOT_REMOVED.Text(bounds.shown, probe.shown, std::strerror(error)));
    }
    for (CLeftover& leftover : leftovers) {
        std::string failure;
        // A folder of it that the stopped run's copy closed to its owner, as the copy of a folder of mode 0555, gets
        // back the rights that the run made it with, the user's alone and no more, outer ones first to reach the inner;
        // the leftover is then looked at again, as it is now, to be removed.
        bool isOpened = false;
        struct stat top {};
        const bool isSeen = fstat(*leftover.folder, &top) == 0;
        // Its own folder too, which the stopped run may have given the set's own mode, as 0555, before it was killed:
        // through the descriptor held since it was looked at, while its name still holds it and it is the user's.
        if (isSeen && top.st_uid == geteuid() && (top.st_mode & S_IRWXU) != S_IRWXU &&
            Holds(parent, leftover.entry, *leftover.folder)) {
            if (fchmod(*leftover.folder, S_IRWXU) != 0) {
                const int error = errno;
                Cvx::Warning(
                    MSG_PATTERN_SET_LEFTOVER_NOT_OPENED.Text(bounds.shown, leftover.shown, std::strerror(error)));
            }
            isOpened = true;
        }
        for (size_t index = 0; isSeen && index < leftover.held.size(); index++) {
            const CSetEntry& entry = leftover.held[index];
            if (!S_ISDIR(entry.mode) || entry.owner != geteuid() || (entry.mode & S_IRWXU) == S_IRWXU)
                continue;
            const std::string place = PlaceOf(leftover.held, static_cast<int>(index));
            const CClosedCopy closed{NamesOnTheWay(place), top.st_dev, static_cast<ino_t>(entry.inode), entry.mode};
            if (const std::string why = OpenClosedCopy(leftover.folder, closed); !why.empty())
                Cvx::Warning(MSG_PATTERN_SET_LEFTOVER_NOT_OPENED.Text(bounds.shown,
                                                                      leftover.shown + "/" + Shortened(place), why));
            isOpened = true;
        }
        CSetBounds left = bounds;
        left.shown = leftover.shown;
        if (isOpened)
            failure = NotLeftByARun(leftover.folder, left, leftover.held);
        if (failure.empty())
            RemoveHeld(parent, leftover.entry, leftover.folder, bounds, failure, &leftover.held);
        // One that someone moved away meanwhile is no longer this run's to name.
        if (!failure.empty() && failure != NoLongerThere)
            Cvx::Warning(MSG_PATTERN_SET_LEFTOVER_NOT_REMOVED.Text(bounds.shown, leftover.shown, failure));
    }
}

}  // namespace Draveth::Patterns
