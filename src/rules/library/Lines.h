#pragma once

#include "rules/kit/RuleRun.h"

// Straight lines and rays.

namespace Draveth::Rules {

/// The distance of a point from a line, positive on the side towards which directions increase.
CFixedNumber PerpendicularOffset(CPlace point, CImageLine line);

/// Undefined for parallel lines, whose directions must be normalised. The character only anchors the rounding.
CImagePoint LineIntersection(const CRuleRun& run, CImageLine first, CImageLine second);

/// Where a ray leaves the last stroke that it crosses or starts in.
CContourPixel LastInkExitAlongRay(const CImageView& image, CImageLine ray);

}  // namespace Draveth::Rules
