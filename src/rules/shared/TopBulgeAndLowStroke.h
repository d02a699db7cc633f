#pragma once

#include "rules/kit/DiffRun.h"
#include "rules/shared/TopStretch.h"

namespace Draveth::Rules {

/// How far the top bulges from its hull: of the stretch between the top's ends, taken as `stretch` says, when both lie
/// on one piece, else of the right side of a large piece at the top's right end; how far the top's left end lies below
/// the left half's top; and where a low stroke met from the left reaches below the middle, how much deeper its bay
/// from the right is than that from the left. All in pens.
void PushTopBulgeAndLowStroke(CDiffRun& run, TopStretch stretch);

}  // namespace Draveth::Rules
