#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The span and the slant from the top of the top half to its left, in widths, and how far the stretch between them
/// swells, in heights.
inline void PushUpperLeftCorner(CDiffRun& run) {
    const auto top = run.Extreme(run.TopHalf(), -100);
    const auto left = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(Distance(top, left), run.Width());
    run.PushRatio(DeltaY(left, top), run.Width());
    run.PushNumber(BulgeRatio(Between(left, top), run.Height()));
}

}  // namespace Draveth::Rules
