#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Pushes how far the bottom of the lower right stroke, between the rays from the right and from below, lies below
/// the base line and, where it has no bay from below, its bay from above, in pens; answers the stroke.
CSingleContourPart PushLowerRightStroke(CDiffRun& run);

/// Pushes, in pens, the bays of the lower right and the lower left stroke against each other, where neither dips
/// from below, and how far the bottom of the one lies below that of the other.
void PushLowerStrokesCompared(CDiffRun& run, const CSingleContourPart& lowerRight);

}  // namespace Draveth::Rules
