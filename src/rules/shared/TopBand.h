#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The band at the top of the rectangle, a tenth of its height deep but at least half a pen, in whole pixels.
CImageRect TopBand(const CDiffRun& run);

/// No score when the band holds no ink; in bold type a hole of the piece of `topLeft`, at least three pixels high and
/// in the image's top half, is the first reading. True when it has ended the rule.
bool SettlesOnTopBand(CDiffRun& run, const CImageRect& band, const CContourPixel& topLeft);

/// How the band's left end falls to its upper left, across and down in the width; how the top half's right end lies
/// against the right half's top, across in the width and down in `dropUnit`; then the tips of the stroke between
/// where a low ray from the left leaves the ink and meets it again, in pens, when it points right by more than a pixel.
void PushBandEndsAndLowStroke(CDiffRun& run, const CImageRect& band, const CContourPixel& lowStrokeEnd,
                              const CContourPixel& lowNextStroke, CFixedNumber dropUnit);

}  // namespace Draveth::Rules
