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
#include <cstring>
#include <exception>
#include <map>
#include <optional>

#include "FolderAccess.h"
#include "SetWalk.h"
#include "platform/corvix/Errors.h"

namespace Draveth::Patterns {

namespace {

constexpr Cvx::CError ERR_PATTERN_SET_LEFTOVER_KEPT{"ERR_PATTERN_SET_LEFTOVER_KEPT"};

constexpr Cvx::CError ERR_PATTERN_SET_STOPPED_AT_EXCHANGE{"ERR_PATTERN_SET_STOPPED_AT_EXCHANGE"};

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

void Empty(CDescriptor& folder, const CSetBounds& bounds, std::string& failure, const std::vector<CSetEntry>* known) {
    CWalkPlace at;
    const auto fail = [&](const std::string& name, const std::string& why) {
        if (failure.empty())
            failure = Quoted(Shortened(Within(at.place, name))) + " in it " + why;
    };
    // What was known of the folder, by its entry's index there and its name.
    std::map<std::pair<int, std::string_view>, int> listed;
    for (size_t index = 0; known != nullptr && index < known->size(); index++)
        listed[{(*known)[index].parent, (*known)[index].name}] = static_cast<int>(index);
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
            // One that still holds what was kept is left with it, which is named already.
            if (unlinkat(*folder, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT &&
                !(errno == ENOTEMPTY && !failure.empty()))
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
        // Only what is as it was known goes: what reached the folder since, or changed in it, is kept and named. The
        // times of a folder change as what is in it goes.
        int entry = -1;
        if (known != nullptr) {
            const auto found = listed.find({level.entry, name});
            CSetEntry now = EntryOf(status, name, level.entry, bounds);
            if (found != listed.end() && S_ISDIR(now.mode))
                now.modified = (*known)[found->second].modified, now.changed = (*known)[found->second].changed;
            if (found == listed.end() || !IsAlike((*known)[found->second], now)) {
                fail(name,
                     found == listed.end() ? "was added after it was compared" : "was changed after it was compared");
                continue;
            }
            entry = found->second;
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
        inner.entry = entry;
        inner.placeAbove = at.Enter(name);
        folder = std::move(opened);
        levels.push_back(std::move(inner));
    }
}

// Removes the folder that was checked, by its open descriptor, and its name only while the name holds it.
void RemoveHeld(int parent, const std::string& name, const CDescriptor& held, const CSetBounds& bounds,
                std::string& failure, const std::vector<CSetEntry>* known) {
    if (!Holds(parent, name, *held)) {
        failure = "it was moved";
        return;
    }
    CDescriptor folder = Again(held);
    Empty(folder, bounds, failure, known);
    if (failure.empty() && Holds(parent, name, *held) && unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0 &&
        errno != ENOENT)
        failure = std::string("it could not be removed (") + std::strerror(errno) + ")";
}

// A run that was stopped leaves its new set, or after the exchange the old one, under its own name. A run holds a lock
// on its new set while it lives, whatever container it runs in, so a set that can be locked is a stopped run's; one of
// a file system without locks is taken only in the old form, by its maker's number when that process is gone. Only a
// folder of this user's is taken, which no other user can have put there, as the folder above lets no one else rename.
// Each is looked at before any is removed, so that a run that refuses one removes nothing; each is then removed as it
// was found, and what reached it since is left in it.
void RemoveStoppedRuns(int parent, const std::string& parentPath, const std::string& name, const CSetBounds& bounds) {
    std::vector<std::string> entries;
    try {
        entries = NamesIn(parent, bounds.shown);
    } catch (const std::exception&) {
        return;
    }
    struct CLeftover {
        std::string entry;
        CDescriptor folder;
        std::vector<CSetEntry> held;
    };
    std::vector<CLeftover> leftovers;
    for (const std::string& entry : entries) {
        const std::string shown = Escaped(parentPath == "." ? entry : parentPath + "/" + entry);
        // A run stopped at the exchange leaves there the old set, part of it or the new one, which may hold work saved
        // since: neither its own nor a later run can tell which, so it is kept, and named until the user has seen to
        // it. Only a folder of this user's can be a run's of this user's; another user's is no concern of this run.
        if (struct stat found{}; IsExchangedSetName(entry, name) &&
                                 fstatat(parent, entry.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                                 S_ISDIR(found.st_mode) && found.st_uid == geteuid())
            Cvx::GenCheck(ERR_PATTERN_SET_STOPPED_AT_EXCHANGE, bounds.shown, shown);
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
        // One that holds what this user's run cannot have put there is kept and named, before anything is written.
        CSetBounds leftover = bounds;
        leftover.shown = shown;
        std::vector<CSetEntry> held;
        if (const std::string why = NotLeftByARun(folder, leftover, held); !why.empty())
            Cvx::GenCheck(ERR_PATTERN_SET_LEFTOVER_KEPT, bounds.shown, shown, why);
        leftovers.push_back({entry, std::move(folder), std::move(held)});
    }
    for (const CLeftover& leftover : leftovers) {
        std::string failure;
        RemoveHeld(parent, leftover.entry, leftover.folder, bounds, failure, &leftover.held);
    }
}

}  // namespace Draveth::Patterns
