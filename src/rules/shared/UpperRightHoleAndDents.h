#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Outside bold type, whether the middle is ink and, where the right side from the upper right down to the extreme at
/// 80 degrees has no bay as deep as a pen, the height of the upper right piece's largest hole and how far its middle
/// lies from the middle; in all types the dents of that side. Then, in italics, the raster's distances, and the
/// weights.
void PushUpperRightHoleAndDents(CDiffRun& run);

}  // namespace Draveth::Rules
