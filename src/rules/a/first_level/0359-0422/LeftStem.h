#pragma once

#include "rules/kit/FirstLevelRun.h"

// The upright stem down the left side of a letter and the bar at its foot, found and tested alike by several rules.

namespace Draveth::Rules {

/// The upright stick from the outline's pixel nearest to the middle of the image's left frame side.
CImageStick FindLeftStem(const CImageView& image);

/// Whether the stick is a stem: nearly as tall as the character, not too wide, of one or two pieces, in the left part
/// of the image, and with no deep bay in the middle of its right side unless it is thin.
bool IsLeftStem(const CFirstLevelRun& run, const CImageStick& stick);

/// Whether the stick is a short bar at the foot of the image, beginning near its left side.
bool IsFootBar(const CFirstLevelRun& run, const CImageStick& stick);

/// Whether the first stick's image ends to the left of the second's.
bool EndsLeftOf(const CImageStick& stick, const CImageStick& other);

}  // namespace Draveth::Rules
