#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// For a single piece, the bay from the right between rays from the left at a quarter and at seven tenths of the
/// height; for an upper left piece apart from the rightmost one and taller than half the height, the same between
/// rays at its own height, both in the inner height, and the bay from the left of its right side, in its widths.
void PushLeftBaysOfPieces(CDiffRun& run);

}  // namespace Draveth::Rules
