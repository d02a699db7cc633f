#pragma once

#include <sys/types.h>

#include <cstdint>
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

/// The file system that a set lies on, which no walk of the set leaves, and the set's name for messages.
struct CSetBounds {
    uint32_t deviceMajor = 0, deviceMinor = 0;
    uint64_t mount = 0;
    bool hasMount = false;
    std::string shown;
};

/// A folder whose files are replaced as one set. The new set is made in a folder beside it, starting from a copy of
/// the old, and takes the old one's place in a single exchange of names, so that whoever opens the folder finds wholly
/// the old set or wholly the new, whether the writing ends well, fills the disk or is killed. The set is copied,
/// compared and removed by walks relative to its open folders, which follow no link and stay on its file system.
class CReplacedFolder {
public:
    /// Called after each step of the replacement with the step's name; a test stops the program there.
    using StepHook = std::function<void(std::string_view step)>;

    /// Makes the folders above `folder` and the new set beside it, and removes what stopped runs left there. A set
    /// that is the root, a mount point, or holds one or anything but files, folders and links is refused first.
    explicit CReplacedFolder(const std::string& folder, StepHook afterStep = {});
    CReplacedFolder(const CReplacedFolder&) = delete;
    CReplacedFolder& operator=(const CReplacedFolder&) = delete;
    /// Without `Commit`, the new set is removed and the folder keeps the old one.
    ~CReplacedFolder();

    /// Where the new set is written until it is committed: through the system's link to its open folder where there is
    /// one, as what is in the folder above may be renamed by others. Its files are saved through `Unlinked`.
    const std::string& NewSet() const { return writtenSet; }
    /// Puts the new set in the folder's place, and removes the old. A set that changed while it was trained is left,
    /// and the new one kept beside it.
    void Commit();

private:
    /// As given, for messages.
    std::string folder;
    std::string newSet, writtenSet;
    /// The names of the set and of the new set in the folder above them, which `parent` holds open.
    std::string name, newName;
    /// The folder above the set as a path, for the new set's.
    std::string parentPath;
    StepHook afterStep;
    CDescriptor parent;
    CDescriptor lock;
    CSetBounds bounds;
    /// The file number of the set that was copied, which the exchange must give back.
    uint64_t copiedSet = 0;
    /// The owner, group and mode of that set, which the new one is given at the commit.
    uint32_t setOwner = 0, setGroup = 0, setMode = 0;
    std::vector<CSetEntry> copied;
    bool hasOldSet = false;
    bool isCommitted = false;

    void KeepNewSetInPlace();
    void KeepUnchangedSet();
    void KeepModesOfRewrittenFiles() const;
    void Step(std::string_view name) const;
};

/// Readies the file `path` of a new set to be saved: a link there, which the copy keeps as the old set had it, is
/// removed, as a save would follow it and write outside the set before the exchange. Gives back `path`.
const std::string& Unlinked(const std::string& path);

}  // namespace Draveth::Patterns
