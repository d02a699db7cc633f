#pragma once

#include <string>
#include <string_view>

namespace Cvx {

/// Where the engine's data lies: $DRAVETH_DATA if set, else share/draveth beside the program's folder, else that of the
/// installed package that the program was linked with.
std::string GetDataFolder();
/// For a host that keeps the data elsewhere; call it before the engine is loaded.
void SetDataFolder(std::string folder);

/// The folder that section "Folders" of SharedFiles.ini gives for the key, taken relative to the data folder.
std::string GetSharedFilesFolder(std::string_view key, std::string_view defaultValue);

}  // namespace Cvx
