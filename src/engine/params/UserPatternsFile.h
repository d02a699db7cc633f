#pragma once

#include <draveth/UserPattern.h>

#include <string>

#include "classify/user/PatternFileAccess.h"

namespace Draveth {

/// Ties a set of user patterns to the file that it comes from. With an empty path it does nothing.
class CUserPatternsFile {
public:
    CUserPatternsFile(std::string path, IUserPattern& patterns) : path(std::move(path)), patterns(patterns) {}

    const std::string& Path() const { return path; }

    /// A file without bytes is an empty set. One of an older format is rewritten, if the user allows it and `maySave`;
    /// a rewrite that fails is a warning.
    void Load(bool maySave);
    /// Lets the next `Save` write, and holds the file against other trainers until then. Raises an error now if the
    /// file is protected, held or changed since it was read, before anybody spends time on training.
    void OpenForWriting();
    /// Replaces the file, all or nothing, if it was opened for writing and the set has changed, and lets it go. A
    /// failure to write raises its error, and the file keeps what it held.
    void Save();
    /// Raises the error of a damaged file if the set was read without records of it and nobody could be asked: the
    /// work done with the set is then done without them, which its client must hear of as a failure.
    void CheckReadWhole() const;

private:
    std::string path;
    IUserPattern& patterns;
    CPatternFileState readState;
    CPatternFileHold hold;
    bool isReadInPart = false;
};

/// Whether `patterns` may be saved over `path`. A file that held records the set could not read is saved over only when
/// the user agrees to lose them; otherwise it is left as it was, which the user is told.
bool MaySaveOver(const IUserPattern& patterns, const std::string& path);

}  // namespace Draveth
