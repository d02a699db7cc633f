#pragma once

#include <draveth/TextLanguage.h>

namespace Draveth {

/// Refuses a client's language set with an item whose language id names no language. The models take an item's id
/// for one that the engine checked, so a set is looked at where it comes in.
void CheckLanguageSet(const ITextLanguage& language);

}  // namespace Draveth
