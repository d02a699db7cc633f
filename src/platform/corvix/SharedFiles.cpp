#include "platform/corvix/SharedFiles.h"

#include <cstdlib>

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/IniFile.h"

namespace Cvx {

/// The CMake package defines this in the programs that link it.
[[gnu::weak]] extern const char* const PackageDataFolder;

namespace {

std::string FindDataFolder() {
    if (const char* chosen = std::getenv("DRAVETH_DATA"); chosen && *chosen)
        return chosen;
    const std::string programFolder = FileSystem::GetFolder(FileSystem::GetCanonicalPath("/proc/self/exe"));
    const std::string beside = FileSystem::Merge(FileSystem::GetFolder(programFolder), "share/draveth");
    return FileSystem::Exists(beside) || !&PackageDataFolder ? beside : PackageDataFolder;
}

std::string& DataFolder() {
    static std::string folder = FindDataFolder();
    return folder;
}

// A file that is there but cannot be read (a folder of that name, one without read permission) gives every key its
// default, as a file that is not there does.
CIniFile SharedFilesConfiguration(const std::string& folder) {
    CIniFile configuration;
    try {
        configuration.Load(FileSystem::Merge(folder, "SharedFiles.ini"));
    } catch (const CCheckException&) {
        return {};
    }
    return configuration;
}

}  // namespace

std::string GetDataFolder() {
    return DataFolder();
}

void SetDataFolder(std::string folder) {
    DataFolder() = std::move(folder);
}

// SharedFiles.ini and the folders it names are taken in the data folder, where an engine that is a module of its own
// would take them in the module's folder. Here the engine is no module: it is linked into each program that reads
// pages, a client's among them, and programs lie in a bin folder apart from the data in share/draveth. Taken beside
// the program, a client linked with the installed package, in a folder of its own with no SharedFiles.ini, would look
// for the standard patterns in that folder, find none and read no page; and $DRAVETH_DATA and `SetDataFolder`, by
// which the pattern tools and hosts choose a set, would no longer reach the patterns. The data folder holds the
// engine's files as the module's folder would; within it the file is read and a value taken as there.
std::string GetSharedFilesFolder(std::string_view key, std::string_view defaultValue) {
    const std::string folder = DataFolder();
    const std::optional<std::string> value = SharedFilesConfiguration(folder).Get("Folders", key);
    return FileSystem::Merge(folder, value.value_or(std::string(defaultValue)));
}

}  // namespace Cvx
