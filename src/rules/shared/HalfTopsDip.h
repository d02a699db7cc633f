#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How far the right half's top lies below the top, and the deepest bay from below between the left and the right
/// half's tops when it is shallower than two fifths of the height, in pens. Gives the stretch between the two tops.
CSingleContourPart PushHalfTopsDip(CDiffRun& run);

}  // namespace Draveth::Rules
