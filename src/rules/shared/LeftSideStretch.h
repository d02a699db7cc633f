#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Where the rightmost pixel of the left side is sought: on the whole side or on its upper stretch alone.
enum class RightmostOf { Side, Stretch };

/// The left side from the lower half up to the upper left, and its stretch between its low and its upper end: how far
/// the rightmost pixel of `rightmost` lies below the upper end, the bay and the bulge of the stretch, in pens; then the
/// bay from above in the bottom, and the hull from the upper left to where a ray from the right meets ink.
void PushLeftSideStretch(CDiffRun& run, RightmostOf rightmost);

}  // namespace Draveth::Rules
