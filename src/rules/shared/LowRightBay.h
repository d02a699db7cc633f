#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How the notch of the low right bay must lie from the low top to count: below it or right of it.
enum class NotchPast { Below, Right };

/// Outside italics, the bay from the right low on the right side (under the deepest bay from the left, when there is
/// one, and with its notch lying `past` the low top), in pens; as deep as two pixels and the pen it settles for the
/// first reading. Then a small upper right piece of its own is the second reading; else where the tall piece of the
/// lower right rises, in its height, and its bay from the right, in pens, and the number of pieces. Returns true when
/// it settled.
bool PushLowRightBayOrSettle(CDiffRun& run, NotchPast past);

}  // namespace Draveth::Rules
