#pragma once

#include "lists/WordCollector.h"

namespace Draveth::WordLists {

/// Adds the stems of a ".dic" file with the endings that the ".aff" file beside it gives them. Both are read in the
/// character set that the ".aff" file names: UTF-8, ISO 8859-1 or ISO 8859-7. Prefixes, compounds and flags of several
/// characters are not understood: the Russian and Greek data need none of them, and the Spanish data loses only its
/// prefixed forms. Data that gives no word is named.
void AddHunspellWords(const std::string& stemsPath, CWordCollector& words);

}  // namespace Draveth::WordLists
