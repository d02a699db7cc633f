#pragma once

#include "rules/kit/FirstLevelRun.h"

// The outline of a one-piece letter whose single hole sits high in the image, over a tail that reaches down past the
// line: two letters of the folder measure it alike but for where the bottom stretch begins and ends and for one bay
// of a side.

namespace Draveth::Rules {

/// What the measures of the outline decide.
enum class CHoleOutlineVerdict { Approve = 0, GoOn = 1, Reject = 2 };

/// The two sides of the outline, the right one down from the top, the left one up from the lower left.
struct CHoleOutlineSides {
    CSingleContourPart right;
    CSingleContourPart left;
};

/// The directions of the lower left and lower right extremes, which bound the bottom stretch, and the letter's own
/// test of a side's bay, which lets the measures go on when it holds.
struct CHoleOutlineShape {
    int lowerLeft;
    int lowerRight;
    bool (*sidesFit)(const CFirstLevelRun& run, const CHoleOutlineSides& sides);
};

/// The four stretches between the outline's extremes, its one hole high in the image, and its corners. An outline on
/// which none of the stretches joins its extremes rejects, as does a right side that bends in by more than half the
/// width; one on which only some of them join goes on.
CHoleOutlineVerdict MeasureHighHoleOutline(const CFirstLevelRun& run, const CHoleOutlineShape& shape);

}  // namespace Draveth::Rules
