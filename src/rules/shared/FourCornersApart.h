#pragma once

#include "rules/kit/DiffRun.h"
#include "rules/shared/TopStretch.h"

namespace Draveth::Rules {

/// The four corners of the halves on pieces of their own settle for the second reading, and then it returns true.
/// Otherwise the dent of the stretch between the upper corners, taken as `stretch` says, in pens, and the number of
/// pieces longer than three pixels.
bool PushTopDentOrSettle(CDiffRun& run, TopStretch stretch);

}  // namespace Draveth::Rules
