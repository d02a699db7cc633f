#pragma once

#include "rules/kit/DiffRun.h"

// A test of the pieces that the upper ends lie on.

namespace Draveth::Rules {

/// Whether two pieces are lower than three tenths of the height and of like length: their lengths differ by less than
/// the shorter one.
bool AreLikeLowPieces(const CDiffRun& run, const CConnectedContour& first, const CConnectedContour& second);

}  // namespace Draveth::Rules
