#pragma once

#include <optional>

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The dents of the piece that holds the upper left when it is narrow enough to be plain, and, where given, fills at
/// least `minArea` of the box; then, for a tall plain piece, the dents of its two sides between the upper left and the
/// lower half's lower right, in pens. In normal type, one large hole with plain sides crossed four times along the
/// diagonal from the upper left is the second reading; otherwise that count. Then the weights and the distances. False
/// when the pair is settled.
bool PushPlainPieceDentsOrSettle(CDiffRun& run, std::optional<CFixedNumber> minArea);

}  // namespace Draveth::Rules
