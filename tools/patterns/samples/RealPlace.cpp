/*
 * Names each folder on the way to a path's target by climbing through open descriptors. RealPlace
 * follows the links, opens the folder it ends in and steps up through ".."; NameIn then finds in
 * the parent's listing the entry that is the folder just left. The names come bottom up and are
 * turned round last.
 */
#include "samples/RealPlace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/corvix/File.h"

namespace Draveth::Patterns {

namespace {

/// The name in the open folder `above` of the folder `status` describes, which is in it.
std::optional<std::string> NameIn(int above, const struct stat& status) {
    // Opened anew through ".", because closedir also closes the descriptor it lists; `above` stays
    // open for the caller, which climbs on from it.
    DIR* listing = fdopendir(openat(above, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listing == nullptr)
        return std::nullopt;
    std::optional<std::string> name;
    while (const dirent* entry = readdir(listing)) {
        // The listing's number is that of the folder under a mount, whose root the system gives instead.
        if (struct stat found{}; std::strcmp(entry->d_name, "..") != 0 && std::strcmp(entry->d_name, ".") != 0 &&
                                 (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN) &&
                                 fstatat(above, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                                 found.st_ino == status.st_ino && found.st_dev == status.st_dev) {
            name = entry->d_name;
            break;
        }
    }
    closedir(listing);
    return name;
}

}  // namespace

std::vector<std::string> RealPlace(const std::string& path) {
    const std::filesystem::path target = Cvx::FileSystem::FollowLinks(path);
    std::vector<std::string> names;
    struct stat status {};
    const bool isFolder = stat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    // A file cannot be climbed from, so its name goes first and the walk starts in its folder, "."
    // for a bare name.
    if (!isFolder)
        names.push_back(target.filename());
    const std::string folderPath = isFolder                   ? target.native()
                                   : target.has_parent_path() ? target.parent_path().native()
                                                              : std::string(".");
    // Up to the root, which is its own folder above.
    for (int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0;) {
        const int above = openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat here {
        }, there{};
        std::optional<std::string> name;
        // Inode numbers repeat across file systems, so the device is compared too. At the root
        // both match, `name` stays empty and the loop ends.
        if (above >= 0 && fstat(folder, &here) == 0 && fstat(above, &there) == 0 &&
            (here.st_ino != there.st_ino || here.st_dev != there.st_dev))
            name = NameIn(above, here);
        close(folder);
        folder = above;
        if (!name) {
            if (above >= 0)
                close(above);
            break;
        }
        names.push_back(*name);
    }
    // For /a/b/c.png the list was c.png, b, a.
    std::ranges::reverse(names);
    return names;
}

}  // namespace Draveth::Patterns
