#pragma once

#include <optional>

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The holes of the upper right piece, dents at the left, the gap to a piece below the top and a bay in the upper
/// right; in italics dents in the base; whether the classifiers agree; in normal type whether a ray down the middle
/// crosses a plain outline with one hole four times, which is the first reading. Answers that piece, or nothing when
/// it settled the pair.
std::optional<CConnectedContour> PushUpperRightPieceOrSettle(CDiffRun& run);

}  // namespace Draveth::Rules
