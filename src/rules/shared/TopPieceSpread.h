#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The upper corners and the bottom on three pieces, with three pieces longer than two pixels, settle for the first
/// reading, and then it returns true. Otherwise, for a top piece holding both upper corners apart from the bottom, its
/// bay from below and how far the upper left lies right of the upper right, in its width; then the pieces longer
/// than two pixels.
bool PushTopPieceSpreadOrSettle(CDiffRun& run);

}  // namespace Draveth::Rules
