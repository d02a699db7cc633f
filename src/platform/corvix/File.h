#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole files and their paths, which are UTF-8. Failures raise `ERR_FILE` with the path.
namespace Cvx {

std::vector<uint8_t> ReadFile(const std::string& path);
std::string ReadTextFile(const std::string& path);
/// Reads on from an open file until `bytes` holds `limit` or the file ends, in steps that grow with what was read, so
/// that a pipe or a device without end costs no more than the limit. `name` is the file's for an error.
void ReadUpTo(int file, std::string_view name, std::vector<uint8_t>& bytes, size_t limit);

/// Writes under a temporary name in the file's folder, flushes and renames: a crash leaves the old file or the new one,
/// with its mode, and its owner where the process may give it. A link is followed; a device or a pipe is written into
/// as it stands, and so is a name of one of the process's own descriptors (/dev/stdout), where the descriptor stands,
/// and another process's descriptor (/proc/1/fd/1), at its file's end; any other kind of file is refused, also one
/// that takes the file's place while it is written. The folder is the one the path leads to as the system follows it.
void WriteFile(const std::string& path, std::span<const uint8_t> bytes);
void WriteTextFile(const std::string& path, std::string_view text);
/// A name for a temporary beside a file, short enough beside any name the folder can hold, and drawn from the system's
/// randomness, so that a process of another container, which may have this one's number, does not draw it too.
std::string DrawTemporaryName(std::string_view end);
/// As `DrawTemporaryName`, or nothing where the system gives no random bytes, with `errno` saying why: for a caller
/// whose message names what the name was for.
std::optional<std::string> TryDrawTemporaryName(std::string_view end);
/// Locks a file just made, which a process that has died leaves unlocked, and tells whether it still stands under its
/// name `path`: another's tidying may take it between its making and its lock. On a file system without locks it is
/// not locked, and stands where the name is its own.
bool LockUnderName(const std::string& path, int file);
/// Removes the temporaries ending in `end` that `DrawTemporaryName` named in the folder, of saves that died: regular
/// files that no living save holds locked.
void RemoveDeadTemporaries(const std::string& folder, std::string_view end);
/// Puts `temporary` in the place of `target`, which is in the same folder, where a regular file or nothing stands; a
/// device, a pipe, a link or a folder found there is left and named, with `path`. `temporary` is emptied once it no
/// longer names the file, so that a folder that then cannot be synced leaves the caller no name to remove.
void PutTemporaryInPlace(std::string& temporary, const std::string& target, const std::string& path);
/// What a kind of file is called in a message: "a file", "a folder", "a pipe".
std::string_view KindOf(mode_t mode);
/// Leaves the sync of the open folder `folder`, after a save into it, to whoever holds it, which syncs it whole before
/// it puts it to use and keeps it aside where it cannot: no save there names a folder that could not be synced, for a
/// folder that is then removed. -1 leaves no folder so.
void LeaveFolderSyncToHolder(int folder);
/// Has `hook` called with the file's path just before a temporary takes its place; a test puts another file there.
void SetBeforeReplacing(std::function<void(const std::string& target)> hook);

/// A file mapped for reading.
class CMappedFile {
public:
    explicit CMappedFile(const std::string& path);
    CMappedFile(const CMappedFile&) = delete;
    CMappedFile& operator=(const CMappedFile&) = delete;
    ~CMappedFile();

    std::span<const uint8_t> Bytes() const { return bytes; }

private:
    std::span<const uint8_t> bytes;
};

namespace FileSystem {

bool Exists(const std::string& path);
/// Joins a folder, a name and, unless it is empty, an extension without its dot. An absolute name ignores the folder.
std::string Merge(std::string_view folder, std::string_view name, std::string_view extension = {});
std::string GetFolder(std::string_view path);
std::string GetName(std::string_view path);
std::string ReplaceExtension(std::string_view path, std::string_view extension);
/// Where the links that `path` names lead, one after another, to what is no link: a file, a folder, or a name that
/// nothing has yet. A path whose links lead round in a circle is given back as it is.
std::string FollowLinks(std::string_view path);
/// The absolute path without links and dots; the file need not exist.
std::string GetCanonicalPath(std::string_view path);

}  // namespace FileSystem

}  // namespace Cvx
