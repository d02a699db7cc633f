#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How the two stretches between the upper right and lower left extremes stray from their hulls, in pens; each where
/// it bends away from the other corner by less than a quarter of the width.
void PushHullsBetweenUpperRightAndLowerLeft(CDiffRun& run);

}  // namespace Draveth::Rules
