#pragma once

#include "lists/WordCollector.h"

namespace Draveth::WordLists {

/// Adds the stems of a ".dic" file with the endings that the ".aff" file beside it gives them. Prefixes, compounds and
/// flags of several characters are not understood: the Russian data needs none of them, and the Spanish data loses
/// only its prefixed forms.
void AddHunspellWords(const std::string& stemsPath, CWordCollector& words);

}  // namespace Draveth::WordLists
