#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How the left half's left side sags, and how much more than the right half's right side; then the dent of the lower
/// part between the strokes that rays from the sides meet at three fifths of the height. All in pens.
void PushSideSagsAndLowerDent(CDiffRun& run);

}  // namespace Draveth::Rules
