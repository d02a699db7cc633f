#pragma once

#include <optional>

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How far apart the upper corners lie, how far the upper right lies below the top, and how far apart the bays of the
/// top half's bottom lie. A small top piece with one hole is the second reading, as are stacked holes in a top piece;
/// a top half without bays in a piece with one hole is the first. Answers the top piece, or nothing when it settled
/// the pair.
std::optional<CConnectedContour> PushUpperCornersAndBaysOrSettle(CDiffRun& run);

}  // namespace Draveth::Rules
