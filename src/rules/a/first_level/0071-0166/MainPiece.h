#pragma once

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

/// A copy of a stroke's ink that keeps only what lies inside its outer contour of the longest diameter.
CImageView MainPieceOf(const CImageStick& stroke);

}  // namespace Draveth::Rules
