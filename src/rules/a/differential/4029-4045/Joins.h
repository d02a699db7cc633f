#pragma once

#include "rules/kit/RuleRun.h"

// What the rules of three strokes on a scan line share: the white between two strokes, rays down from the top, and
// the outline over a join of two strokes.

namespace Draveth::Rules {

/// The narrowest of three measures of the white between a right edge and the next left edge.
CFixedNumber GapWidth(const CContourPixel& right, const CContourPixel& left);

/// The first ink going down a column from the top of the image.
CContourPixel Down(const CRuleRun& run, int x);

/// The outline over the top of a join, from where a ray up from the top's left end leaves the ink to the first ink
/// down the column of its right end, and where that outline meets the stroke over the gap.
struct CArchOverJoin {
    CContourPixel aboveJoin;
    CContourPixel downToJoin;
    CSingleContourPart arch;
    CContourPixel archJoin;
    CSingleContourPart archRight;  ///< from the meeting on to the right
    CSingleContourPart archLeft;   ///< up to the meeting
};

/// False as soon as a stretch of the outline is missing.
bool FindArchOverJoin(const CRuleRun& run, const CContourPixel& topRight, const CContourPixel& topLeft,
                      CArchOverJoin& found);

}  // namespace Draveth::Rules
