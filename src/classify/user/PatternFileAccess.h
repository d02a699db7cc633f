#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>

#include "platform/corvix/Archive.h"

// How a user-patterns file on disk is read, and held while a trainer may write it.
namespace Draveth {

/// A file's identity and its last change, to tell whether it is still the one that was read.
struct CPatternFileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};

    bool operator==(const CPatternFileState& other) const;
};

/// The most that is read of a pipe or a device, which may have no end. Years of training make a file of a few
/// megabytes.
inline constexpr int64_t MostEndlessInputBytes = int64_t{64} << 20;

/// The whole of a user-patterns file, and its state as it was read. An empty file is an empty archive. What does not
/// begin as a user-patterns file is refused from its first bytes, and a pipe or a device that goes on beyond the limit
/// once that is passed, so that neither is read on without end.
Cvx::CArchive ReadPatternFile(const std::string& path, CPatternFileState& state);
/// As the file is now, as after a save.
CPatternFileState PatternFileStateOf(const std::string& path);

/// An exclusive hold on a user-patterns file for as long as a trainer may write it, so that a second trainer is told
/// at once that the file is in use rather than losing one's work to the other's when both save. It is a lock on the
/// file that the hold keeps open; a save replaces the file by a new one, so the hold ends with the save.
class CPatternFileHold {
public:
    CPatternFileHold() = default;
    CPatternFileHold(const CPatternFileHold&) = delete;
    CPatternFileHold& operator=(const CPatternFileHold&) = delete;
    ~CPatternFileHold() { Release(); }

    /// Raises an error that says so when another trainer holds the file, or when the file is no longer the one that
    /// was read, which was then `read`.
    void Take(const std::string& path, const CPatternFileState& read);
    void Release();
    bool IsHeld() const { return file >= 0; }

private:
    int file = -1;
};

}  // namespace Draveth
