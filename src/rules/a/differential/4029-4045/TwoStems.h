#pragma once

#include "rules/kit/RuleRun.h"

// A cup such as U told from two stems side by side, by the two upper corners of the image. The rules of the cup and a
// predicate of the module's tail share the decision; each answer is true for the first reading.

namespace Draveth::Rules {

/// The upper corners on separate contours: the foot of the left one, its lower left side and the strokes met from the
/// middle of the left side. `checksTangentCorner` adds, in italic type, a test of how close the left contour passes to
/// the corner of its own tangents.
bool SeparateStemsReadFirst(const CRuleRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                            bool checksTangentCorner);

/// The upper corners on one contour: the left side, the bottom and the right side.
bool JoinedStemsReadFirst(const CRuleRun& run);

/// The whole decision, from the two upper corners.
bool StemsReadFirst(const CRuleRun& run, bool checksTangentCorner);

}  // namespace Draveth::Rules
