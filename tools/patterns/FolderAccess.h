#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ReplacedFolder.h"

namespace Draveth::Patterns {

/// Who besides this process's user may rename or add entries in an open folder, as "belongs to user bob (1001)" or
/// "lets every user write in it", or nothing. A group that holds no other user, as a group of one's own, lets no one
/// else in, and one that the system does not name may hold anyone; an access list counts with the mode. A folder
/// `isAbove` a set may also be root's, and may let others write in it with the sticky bit. A folder of root's that
/// this user may only pass through has its access list read by its `path`, when given, where the system gives no link
/// to an open folder: that path passes only through folders that no other user can change. With `mode`, as the folder
/// would be with that mode.
std::string OthersWhoMayChange(int folder, bool isAbove, const std::string& path = {}, std::optional<mode_t> mode = {});

/// While one lives, in this thread, each group is asked of the system at most once: a walk of a set sees the groups as
/// they are as it goes, at the cost of one reading of the user list for each group, not one for each folder. Every walk
/// asks afresh, as a user may join a group while the set trains.
class CGroupsAskedOnce {
public:
    CGroupsAskedOnce();
    CGroupsAskedOnce(const CGroupsAskedOnce&) = delete;
    CGroupsAskedOnce& operator=(const CGroupsAskedOnce&) = delete;
    ~CGroupsAskedOnce();

    std::map<gid_t, bool> holdsOthers;

private:
    CGroupsAskedOnce* outer;
};

/// A user as messages name one, as "user bob (1001)".
std::string UserName(uid_t user);
/// A group as messages name one, as "the group staff (50)".
std::string GroupName(gid_t group);

/// The path `path` of the set named `folder` with every link on it followed, where each is this user's or root's.
std::string FollowOwnLinks(const std::string& path, const std::string& folder);

/// Opens the folder at `path`, a path of the set named `folder` with its links followed, one name at a time from the
/// root or the working folder and never through a link, refusing a folder on the way that another user could rename an
/// entry in, and naming it and who. With `made`, the folders missing on the way are made, and given there outermost
/// first. Gives the folder open to be read, or where this user may only pass through it, to be looked at.
CDescriptor OpenPathAbove(const std::string& path, const std::string& folder, std::vector<CMadeFolder>* made);

/// Refuses a path to the set's folder above, held open as `parent`, that another user could lead elsewhere.
void CheckWrittenPath(int parent, const std::string& parentPath, const CSetBounds& bounds);

}  // namespace Draveth::Patterns
