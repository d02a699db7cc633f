#pragma once

#include "platform/morphology/ContextPattern.h"

namespace Morphology {

/// Reports each spelling of the pattern's words that its dictionaries have, once for each form, and returns how many
/// there were. With `fillsWildcards`, UNKNOWN stands for any one letter.
int MatchPattern(CContextPattern& pattern, bool fillsWildcards);

}  // namespace Morphology
