#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How long the first stroke is that a ray down from the middle of the top crosses, in a given pen; undefined when the
/// ray meets no ink or never leaves it. A stroke thinner than half that pen is the first reading: true when the pair
/// is settled so.
bool PushStrokeDownFromTop(CDiffRun& run, CFixedNumber pen);

}  // namespace Draveth::Rules
