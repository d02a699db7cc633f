#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The left stroke between rays from the left side at three tenths and seven tenths of the height: the dents of its
/// outer edge, its deepest place and how far that lies from the middle row; how far the bay of the inner edge lies
/// from it; and, when both edges are free of bays, the height of the outer edge in pens. An outer edge without a
/// deepest place, or a short straight one, is the first reading. Then the distances and the weights. False when the
/// pair is settled.
bool PushLeftStrokeEdgesOrSettle(CDiffRun& run);

}  // namespace Draveth::Rules
