#pragma once

#include "rules/kit/FirstLevelRun.h"

// For rules that mend small breaks and touches before they measure.
//
// The work image starts as a view of the character itself, whose contours are at hand. Each repair replaces it.

namespace Draveth::Rules {

/// Turns the work image into a copy of itself, and gives that to be edited.
CRecognizerImage& Edit(CImageView& work);
/// Bridges a gap with a thin line.
void PaintJoin(const CFirstLevelRun& run, CImageView& work, CImageSegment join);

/// Holes up to this size are pinholes.
CFixedNumber PinholeSize(const CFirstLevelRun& run);

/// The image's only outer contour, single pixels apart. It is undefined when there are several, or when its diagonal
/// is shorter than the frame is high.
CConnectedContour SoleContour(const CImageView& work);

}  // namespace Draveth::Rules
