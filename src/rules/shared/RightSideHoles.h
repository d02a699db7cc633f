#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Along the right side of a piece with holes, from its upper to its lower right: the slant of an upper hole, a dent
/// from above, where its bay lies and how deep it is, how far apart the right ends of two holes' strokes lie, its
/// dents, and the gap from the lower right to a piece below; seven features, undefined without the side. An upper hole
/// alone beside a wide opening on the right is the first reading; of two holes, a lower one whose stroke ends two
/// pixels or a pen farther right is the second, and one that ends no farther under a plain right side the first. True
/// when it has settled the pair.
bool SettleOrPushRightSideAndHoles(CDiffRun& run, const CSingleContourPart& rightSide, const CConnectedContour& piece,
                                   const CContourPixel& lowerRight);

}  // namespace Draveth::Rules
