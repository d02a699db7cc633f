#pragma once

#include "lists/WordCollector.h"

namespace Draveth::WordLists {

/// Adds English in all its spellings from SCOWL's lists, valued by their size classes, with the possessives and the
/// archaic inflections that those lack.
void AddScowl(const std::string& folder, CWordCollector& words);

}  // namespace Draveth::WordLists
