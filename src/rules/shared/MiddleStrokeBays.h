#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// For the stroke that a ray from the left meets between two sides that run from the top to the bottom: whether it
/// has a bay on one side only; then, measured in the size of the line, shallow sides around a stroke without bays, a
/// single shallow bay to the right, several bays to the left only, or rippled sides are the second reading, as is a
/// low stroke without tips under a stroke without bays; with `onlyTall` those without bays only in an image more than
/// four times as tall as wide. Otherwise whether the stroke has one bay each way or several. True when it has settled
/// the pair.
bool SettleOrPushMiddleStrokeBays(CDiffRun& run, const CSingleContourPart& stroke, const CSingleContourPart& leftSide,
                                  const CSingleContourPart& rightSide, bool onlyTall);

}  // namespace Draveth::Rules
