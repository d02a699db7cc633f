#pragma once

#include "rules/kit/ImageView.h"

// Measures of the region that one contour encloses, taken on a copy of its image.

namespace Draveth::Rules {

/// How far the outline of the region that a contour encloses departs from its hull: its deepest dent or, when that is
/// smaller, the diameter of its largest inner contour, which counts from three pixels on. The image is left as it was.
CFixedNumber EnclosedRegionDeviation(const CImageView& image, const CConnectedContour& contour);

}  // namespace Draveth::Rules
