#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How far a shallow top swells beyond its chord, in the width, and how the top half's right and left ends lie against
/// the tops of the right and left halves, across in the width and down in the height; then the weights. At the right,
/// down is how far the right half's top lies below the top half's end, or with `endBelowCorner` how far that end lies
/// below it.
void PushTopSagAndCorners(CDiffRun& run, bool endBelowCorner);

}  // namespace Draveth::Rules
