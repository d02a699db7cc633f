#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// For the piece of the upper half's upper right, `upperContour`: where its single hole lies against the centre, when
/// it is tall, in its height; then along the right side down to the lower half's lower right, a shallow bay in pens
/// with the piece's holes, and the bay's opening in the height where the side reaches left of the middle.
void PushUpperHoleAndRightSide(CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight,
                               const CConnectedContour& upperContour);

}  // namespace Draveth::Rules
