#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ReplacedFolder.h"
#include "platform/corvix/Errors.h"

// The walks of a pattern set from its open folders, which follow no link and stay on its file system: the survey and
// comparison, the copy with its attributes and holes, and the removal. Each holds only the folder it is in, and the
// one it copies into, and a list of small records for the levels above.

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

/// A place in a set is named in a message by its start and end beyond this length.
inline constexpr size_t ShownPlace = 160;
inline constexpr unsigned Described = STATX_BASIC_STATS | STATX_MNT_ID;
inline constexpr Cvx::CError ERR_PATTERN_SET_ATTRIBUTE{"ERR_PATTERN_SET_ATTRIBUTE"};
inline constexpr Cvx::CError ERR_PATTERN_SET_MODE{"ERR_PATTERN_SET_MODE"};

std::string Within(const std::string& folder, const std::string& name);

std::string Quoted(std::string_view name);

/// A name or path as every message shows it: control characters, and bytes that are no UTF-8, as escapes.
std::string Escaped(std::string_view name);

/// A place deep in a set, named by its start and its end.
std::string Shortened(const std::string& place);

std::string ShownIn(const CSetBounds& bounds, const std::string& place);

int OpenFolder(int at, const std::string& name);

/// Removes again the empty folder `name` in `at` that the run has just made and could not open, where the name is still
/// a folder of this user's, leaving errno as the open left it.
void RemoveMadeFolder(int at, const std::string& name);

struct statx StatusOf(int descriptor);

bool IsSame(const struct statx& one, const struct statx& other);

/// Whether the folder's entry `name` is the open folder `held`.
bool Holds(int folder, const std::string& name, int held);

bool IsMounted(const struct statx& status, const CSetBounds& bounds);

/// The names in an open folder, in order, or false with the error in errno.
bool ListNames(int folder, std::vector<std::string>& names);

std::vector<std::string> NamesIn(int folder, const std::string& shown);

/// The place in the set of the entry `index` of a walk, as "fonts/Serif.pat"; the set itself for -1.
std::string PlaceOf(const std::vector<CSetEntry>& entries, int index);

/// Whether this process may give a file that it makes the owner and group given.
bool CanGive(uint32_t owner, uint32_t group);

CSetEntry EntryOf(const struct statx& status, const std::string& name, int parent, const CSetBounds& bounds);

CSetEntry Describe(int folder, const std::string& name, int parent, const std::string& place, const CSetBounds& bounds);

void Refuse(const CSetEntry& entry, const std::string& place, const CSetBounds& bounds);

/// Names a set-user-id or set-group-id file whose copy could not keep its owner and group, and so not its bits.
[[noreturn]] void RefuseSetId(const CSetEntry& entry, const std::string& place, const CSetBounds& bounds);

void CheckOwn(int folder, const std::string& shown, bool isAbove, const CSetBounds& bounds);

/// A second descriptor of an open folder, for a walk that closes and opens again what it is given; closed, with the
/// error in errno, where the process has none left to give.
CDescriptor Again(const CDescriptor& folder);

std::string GoUp(CDescriptor& folder, const struct statx& was);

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
    /// For a removal, the folder's own entry as it was when the walk went in.
    std::string ownEntry;
};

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

/// Every entry of the open folder `set`, within the set's file system. A folder that another user may change is
/// refused, or with `refusal` named there, with the walk ended. Without `refusal`, as before anything is written, so
/// is a file that a copy could not take whole: one that this user cannot read, or with capabilities it cannot give.
std::vector<CSetEntry> Survey(const CDescriptor& set, const CSetBounds& bounds, std::string* refusal = nullptr);

/// Whether two entries found in one place of the set are alike.
bool IsAlike(const CSetEntry& one, CSetEntry other);

/// The first difference between the entries that were copied and those found now, or nothing. An entry is known by its
/// name in its folder, whose own entry was found alike before it. The files that the run's own report goes into are not
/// compared.
std::string FirstChange(const std::vector<CSetEntry>& copied, const std::vector<CSetEntry>& found,
                        const std::vector<std::string>& ownOutputs);

void MakePrivate(int folder);

/// Whether what was written to an open file or folder is on the disk; a file system that cannot sync a folder, and
/// says so, keeps it there as it is written.
bool IsSynced(int descriptor);

/// Gives the copy the owner and group given, where this process may, and the mode; the set-user-id and set-group-id
/// bits only where the copy has both, and the group's rights only where it has the group, which `isRegrouped` says it
/// lost. Gives whether it has both. A mode that cannot be given ends the run, named as the mode of `shown`.
bool KeepOwnerAndMode(int copy, uint32_t owner, uint32_t group, uint32_t mode, const std::string& shown,
                      bool* isRegrouped = nullptr);

/// Tells the user that the copy of `place` in the set lost the rights of its group `group`, which it could not keep.
void NameRegrouped(const CSetBounds& bounds, const std::string& place, uint32_t group);

void KeepAttributes(int from, int to, const std::string& shown);

void KeepFlags(int from, int to, const std::string& shown);

void CopyLink(int from, int to, const std::string& name, const CSetEntry& entry, const std::string& shown);

/// Gives whether the copy lost the rights of the file's group, which it could not keep.
bool CopyFile(int from, int to, const std::string& name, const CSetEntry& entry, const std::string& place,
              const CSetBounds& bounds);

/// A folder of a copy that the copy itself gave a mode in which its owner may not empty it, as its original's 0555: by
/// the names that lead to it from the copy's top, the file and inode that it is, and the mode that it was given.
struct CClosedCopy {
    std::vector<std::string> names;
    dev_t device = 0;
    ino_t inode = 0;
    uint32_t mode = 0;
};

/// The names that lead to the place `place` of a set, as "a/b", from its top.
std::vector<std::string> NamesOnTheWay(const std::string& place);

/// Gives the folder `closed`, below the open folder `top`, the rights its owner made it with, the owner's alone and no
/// more, so that it can be emptied: only while that name still holds the very folder, this user's, with the owner's
/// rights it was given. Reached and changed through open folders, following no link. Gives what went wrong; nothing
/// where it was opened so, or is no longer there as it was, which the removal that follows tells.
std::string OpenClosedCopy(const CDescriptor& top, const CClosedCopy& closed);

/// Copies the open folder `set` into `into`, within the set's file system: links as links, files by their data, and
/// what a set cannot hold refused. Gives every entry that it copied, and names those whose group it could not keep.
/// Adds to `closed`, as it goes, each folder that it closed to its owner, inner ones first.
std::vector<CSetEntry> Copy(const CDescriptor& set, const CDescriptor& into, const CSetBounds& bounds,
                            std::vector<CClosedCopy>* closed = nullptr);

/// An open file's or folder's own entry as a copy takes it, to be compared: its owner, group and mode, its extended
/// attributes, its access list among them, and its flags. Not its times, which a removal of what is in it changes.
std::string OwnEntryOf(int descriptor);

/// Empties an open folder, within the set's file system: what fails is said in `failure`, and the rest removed. With
/// `known`, the folder's entries as a walk of it found them, only what is still as it was found is removed: each
/// entry is moved first into a folder of the run's own in it, and compared there, and what differs is put back. A
/// test may stop the removal with `step` at "looked at" and "moved aside" and an entry's place.
void Empty(CDescriptor& folder, const CSetBounds& bounds, std::string& failure,
           const std::vector<CSetEntry>* known = nullptr, const CReplacedFolder::StepHook* step = nullptr);

/// The failure that `RemoveHeld` gives when the name no longer holds the folder, of which it then removed nothing.
inline constexpr std::string_view NoLongerThere = "it was moved";

void RemoveHeld(int parent, const std::string& name, const CDescriptor& held, const CSetBounds& bounds,
                std::string& failure, const std::vector<CSetEntry>* known = nullptr,
                const std::string* ownEntry = nullptr, const CReplacedFolder::StepHook* step = nullptr);

/// The end of a new set's name, and of a new set kept beside an old one that changed while it was trained, and of an
/// old one that changed after it was compared, or could not be wholly removed: no stopped run's, which a run would
/// remove. The new set takes the last end just before the exchange, after which the old set has it; a run stopped
/// there leaves one or the other under it, which no run removes and the next names.
inline constexpr std::string_view NewSetEnd = ".new";
inline constexpr std::string_view KeptSetEnd = ".trained";
inline constexpr std::string_view KeptOldSetEnd = ".old";
inline constexpr std::string_view ExchangedSetEnd = ".swap";
/// The end of the name of the folder that the exchange probe moves a set onto, while it is the run's own: one that
/// holds nothing or the probe's empty marker alone is a stopped run's, which a run removes; one that holds anything
/// else, as a folder that took the probe's place and was given its name, is kept and named.
inline constexpr std::string_view ProbeEnd = ".probe";

/// A file that a run puts into a new set kept aside under its own name, which it could not rename: a new set that holds
/// it is a trained one, which no run removes and the next names. Its messages name it as it is.
inline constexpr const char* KeptSetMarker = ".draveth-kept";
/// The empty folder that the exchange probe puts in the folder it moves a set onto: a folder under an exchange's name
/// that holds this alone holds no set, and a run stopped while it probed left it.
inline constexpr const char* ProbeMarker = ".draveth-probe";

/// The set's name as the names beside it begin, cut so that the longest of them fits in a folder's entry.
std::string Stem(const std::string& name);

/// Removes what stopped runs left beside the set `name` in the open folder `parent`, once it has found that each of
/// them is a stopped run's: otherwise it removes nothing, and names the first that is not.
void RemoveStoppedRuns(int parent, const std::string& parentPath, const std::string& name, const CSetBounds& bounds,
                       const CReplacedFolder::StepHook* step = nullptr);

}  // namespace Draveth::Patterns
