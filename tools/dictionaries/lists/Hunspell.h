#pragma once

#include "lists/WordCollector.h"

namespace Draveth::WordLists {

/// Adds the stems of a ".dic" file with the endings that the ".aff" file beside it gives them. That is all that the
/// Russian data uses: prefixes, compounds and flags of several characters are not understood.
void AddHunspellWords(const std::string& stemsPath, CWordCollector& words);

}  // namespace Draveth::WordLists
