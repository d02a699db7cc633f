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

/// Whether the top of a join, from the pixel after its right end to its left end, dips by at least `leastDent` over a
/// wide stretch, and then a thick stroke bends over the first gap, the dip is deep, or the stroke over the gap is
/// thin against the pen.
bool HasDentedCrest(const CRuleRun& run, const CContourPixel& topRight, const CContourPixel& topLeft,
                    const CContourPixel& firstRight, const CContourPixel& secondLeft, CFixedNumber thickness,
                    CFixedNumber leastDent);

/// Where rays down from the top meet the arch over the second gap.
struct CSecondArchEnds {
    CContourPixel downToThird;   ///< down the column of the second stroke's right edge
    CContourPixel downToSecond;  ///< down the column of its left edge
    int halfPen = 0;             ///< in whole pixels
    CContourPixel archRight;     ///< half a pen right of the right edge, or one pixel where that misses
};

/// False when one of the rays misses.
bool FindSecondArchEnds(const CRuleRun& run, const CContourPixel& secondLeft, const CContourPixel& secondRight,
                        CSecondArchEnds& found);

}  // namespace Draveth::Rules
