#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Two like marks over the halves of a tall body are the second reading, and then true is returned. Otherwise, for a
/// piece holding both tops over the lowest one: its dip in the top against its bay in the underside, in pens, and
/// where asked how low the dip lies and how thick the stroke is there, in the piece's height; then the number of
/// pieces and the pair score, distances and weights.
bool PushUpperPieceDipOrSettle(CDiffRun& run, bool withDipPlace);

}  // namespace Draveth::Rules
