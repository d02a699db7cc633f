#pragma once

#include "lists/WordCollector.h"

namespace Draveth::WordLists {

/// Adds English in all its spellings from SCOWL's lists, valued by their size classes, with the possessives and the
/// archaic inflections that those lack. A folder whose lists give no word is named.
void AddScowl(const std::string& folder, CWordCollector& words);
/// The files of the folder that `AddScowl` reads.
std::vector<std::string> ScowlListPaths(const std::string& folder);

}  // namespace Draveth::WordLists
