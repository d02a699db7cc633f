#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Draveth::Patterns {

/// A folder whose files are replaced as one set. The new set is made in a folder beside it, starting from a copy of
/// the old, and takes the old one's place in a single exchange of names, so that whoever opens the folder finds wholly
/// the old set or wholly the new, whether the writing ends well, fills the disk or is killed.
class CReplacedFolder {
public:
    /// Called after each step of the replacement with the step's name; a test stops the program there.
    using StepHook = std::function<void(std::string_view step)>;

    /// Makes the folders above `folder` and the new set beside it, and removes what stopped runs left there.
    explicit CReplacedFolder(const std::string& folder, StepHook afterStep = {});
    CReplacedFolder(const CReplacedFolder&) = delete;
    CReplacedFolder& operator=(const CReplacedFolder&) = delete;
    /// Without `Commit`, the new set is removed and the folder keeps the old one.
    ~CReplacedFolder();

    /// Where the new set is written until it is committed.
    const std::string& NewSet() const { return newSet; }
    /// Puts the new set in the folder's place, and removes the old.
    void Commit();

private:
    std::string folder;
    std::string newSet;
    StepHook afterStep;
    /// The device and file number of the set that was copied, which the exchange must give back.
    std::pair<dev_t, ino_t> copied;
    /// Links of the set that led nowhere, by their place in it, with their text.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> danglingLinks;
    int lock = -1;
    bool hasOldSet = false;
    bool isCommitted = false;

    void Step(std::string_view name) const;
};

}  // namespace Draveth::Patterns
