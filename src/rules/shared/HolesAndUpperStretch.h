#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The number of holes longer than two pixels in a piece; and, where it has two longer than three and the side below
/// its upper end is there, the dents of the stretch from that end to the side's upper left, in widths less one pixel.
/// Gives the first count.
int PushHolesAndUpperStretchDents(CDiffRun& run, const CConnectedContour& piece, const CContourPixel& upperEnd,
                                  const CSingleContourPart& side);

}  // namespace Draveth::Rules
