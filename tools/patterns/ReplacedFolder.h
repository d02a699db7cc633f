#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Draveth::Patterns {

/// A descriptor, closed with its holder.
class CDescriptor {
public:
    explicit CDescriptor(int descriptor = -1) : descriptor(descriptor) {}
    CDescriptor(CDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    CDescriptor& operator=(CDescriptor&& other) noexcept;
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    ~CDescriptor();

    int operator*() const { return descriptor; }
    bool IsOpen() const { return descriptor >= 0; }

private:
    int descriptor;
};

struct CSetEntry;
struct CClosedCopy;

/// A folder made on the way to a set made anew: the folder it was made in, its name there, and itself.
struct CMadeFolder {
    CDescriptor in;
    std::string name;
    CDescriptor made;
};

/// The file system that a set lies on, which no walk of the set leaves, and the set's name for messages.
struct CSetBounds {
    uint32_t deviceMajor = 0, deviceMinor = 0;
    uint64_t mount = 0;
    bool hasMount = false;
    std::string shown;
};

/// A folder whose files are replaced as one set. The new set is made in a folder beside it, starting from a copy of
/// the old, and takes the old one's place in a single exchange of names, so that whoever opens the folder finds wholly
/// the old set or wholly the new, whether the writing ends well, fills the disk or is killed. The set is replaced only
/// where no other user can change the folders the run works in: the set, every folder in it and the folder above it.
/// It is copied, compared and removed by walks from its open folders, which follow no link and stay on its file system.
class CReplacedFolder {
public:
    /// Called after each step of the replacement with the step's name; a test stops the program there.
    using StepHook = std::function<void(std::string_view step)>;

    /// Makes the folders above `folder` and the new set beside it, and removes what stopped runs left there. A set
    /// that another user may change, that is the root, a mount point, or holds one or anything but files, folders and
    /// links is refused first, and so is a file system that cannot exchange two folders.
    explicit CReplacedFolder(const std::string& folder, StepHook afterStep = {});
    CReplacedFolder(const CReplacedFolder&) = delete;
    CReplacedFolder& operator=(const CReplacedFolder&) = delete;
    /// Without `Commit`, the new set is removed and the folder keeps the old one.
    ~CReplacedFolder();

    /// Where the new set is written until it is committed: through the system's link to its open folder, as what is
    /// above the folder that holds the set may be renamed by others. Its files are saved through `Unlinked`.
    const std::string& NewSet() const { return writtenSet; }
    /// A message about a file of the new set with the file named in the set, as the user knows it.
    std::string Shown(std::string_view message) const;
    /// Puts the new set in the folder's place, and removes the old. A set that changed while it was trained is left,
    /// and the new one kept beside it; an old set that changed after it was compared is kept.
    void Commit();

private:
    /// As given, and as messages show it.
    std::string folder, shownFolder;
    std::string newSet, writtenSet;
    /// The names of the set and of the new set in the folder above them, which `parent` holds open.
    std::string name, newName;
    /// The set and the folder above it as paths with their links followed, looked up only once, from the folders above
    /// as they were checked; then for messages, and for the new set's path.
    std::string setPath, parentPath;
    /// Whether the set was named, not found by a dot or as the root.
    bool isNamed = false;
    struct stat setStatus {};
    /// The folders that this run made above a set made anew, outermost first.
    std::vector<CMadeFolder> madeAbove;
    StepHook afterStep;
    CDescriptor parent;
    /// The new set, locked while the run lives.
    CDescriptor lock;
    /// The set that was copied.
    CDescriptor oldSet;
    CSetBounds bounds;
    /// The files of the set that this process writes its report or log into, as "report.txt": they change while it
    /// trains, and go into the new set as they are at the exchange.
    std::vector<std::string> ownOutputs;
    /// How many of them the commit has moved into the new set so far, which go back if it is kept aside.
    size_t movedOutputs = 0;
    /// Whether some of them stayed in the new set when it was kept aside, as they could not go back.
    bool isOutputInNewSet = false;
    /// Whether the new set is under the name that no run removes, which it takes before the exchange.
    bool isAtExchangeName = false;
    /// The mode that a set made anew is given at the commit, as the folder would have been made.
    uint32_t freshMode = 0;
    std::vector<CSetEntry> copied;
    /// The folders of the copy that it closed to the trainer, as they were given their originals' modes: a run that
    /// ends before the commit opens them again to remove the new set, and only them.
    std::vector<CClosedCopy> closedCopies;
    /// The set folder's own entry as the new set was given it.
    std::string givenEntry;
    bool hasOldSet = false;
    bool isCommitted = false;
    /// Where a set kept aside was left: under a name that no run removes, or one marked to be kept; under one marked
    /// by a file that may not reach the disk, or by an entry that this run did not make, which keeps it only while
    /// that stays; under the name of a stopped run's, which the next run removes; or nowhere that the run can name.
    enum class EKept { Kept, WhileMarked, UntilNextRun, NotFound };
    /// How the new set was kept aside, where it was.
    EKept newSetKept = EKept::Kept;

    void FindSet();
    void OpenFolderAbove();
    void OpenSet();
    void DrawNewSet();
    CDescriptor MakeOwnFolder(std::string& made, std::string_view end) const;
    [[noreturn]] void FailToOpenMade(const std::string& made) const;
    void ProbeExchange();
    [[noreturn]] void KeepSetMovedByProbe(const std::string& at, int error);
    void RemoveWhatWasMade();
    void OpenClosedCopies();
    void TellNewSetMoved() const;
    [[noreturn]] void KeepAsideFromWhatIsInPlace();
    std::string ChangeSinceCopied() const;
    void KeepUnchangedSet();
    void KeepAttributesOfRewrittenFiles();
    void GiveSetItsOwnEntry();
    EKept KeepAside(const CDescriptor& held, std::string_view end);
    std::string KeptNewSet() const;
    void PutOutputsBack(std::vector<std::pair<std::string, std::string>>& notBack);
    void TakeExchangeName();
    void KeepNewSetAside(bool isUnseenTold = true);
    [[noreturn]] void KeepNewSetAsideUnsynced();
    void KeepOldSetAside(const std::string& why);
    [[noreturn]] void KeepOldSetAfterFailure(const std::exception_ptr& failure);
    void Step(std::string_view name) const;
};

/// Readies the file `path` of a new set to be saved: a link there, which the copy keeps as the old set had it, is
/// removed, as a save would follow it and write outside the set before the exchange. Gives back `path`.
const std::string& Unlinked(const std::string& path);

}  // namespace Draveth::Patterns
