#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Where the ray from the left that meets the middle stroke starts: at 409/1024 of the left side in bold and italic
/// type, at 358/1024 otherwise.
CImagePoint MiddleStrokeRayStart(const CDiffRun& run);

/// In italics, a right side with several bays facing left beside a left side with none facing right, or the other way
/// round, is the second reading; true when it has settled the pair.
bool SettlesOnItalicSideBays(CDiffRun& run, const CSingleContourPart& leftSide, const CSingleContourPart& rightSide);

/// For the stroke that a ray from the left meets between two sides that run from the top to the bottom: whether it
/// has a bay on one side only; then, measured in the size of the line, shallow sides around a stroke without bays, a
/// single shallow bay to the right, several bays to the left only, or rippled sides are the second reading, as is a
/// low stroke without tips under a stroke without bays; with `onlyTall` those without bays only in an image more than
/// four times as tall as wide. Otherwise whether the stroke has one bay each way or several. True when it has settled
/// the pair.
bool SettleOrPushMiddleStrokeBays(CDiffRun& run, const CSingleContourPart& stroke, const CSingleContourPart& leftSide,
                                  const CSingleContourPart& rightSide, bool onlyTall);

}  // namespace Draveth::Rules
