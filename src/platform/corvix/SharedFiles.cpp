#include "platform/corvix/SharedFiles.h"

#include <cstdlib>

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

}  // namespace

std::string GetDataFolder() {
    return DataFolder();
}

void SetDataFolder(std::string folder) {
    DataFolder() = std::move(folder);
}

std::string GetSharedFilesFolder(std::string_view key, std::string_view defaultValue) {
    CIniFile configuration;
    configuration.Load(FileSystem::Merge(DataFolder(), "SharedFiles.ini"));
    return FileSystem::Merge(DataFolder(), configuration.Get("Folders", key).value_or(std::string(defaultValue)));
}

}  // namespace Cvx
