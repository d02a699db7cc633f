#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The stretch from where a ray from the right side, at a fraction of the way down, leaves its first stroke round to
/// where it enters it.
CSingleContourPart FromRightExitToEntry(const CDiffRun& run, CFixedNumber fraction);

/// The stretch from where such a ray enters its first stroke round to where it leaves it.
CSingleContourPart FromRightEntryToExit(const CDiffRun& run, CFixedNumber fraction);

/// The tips of the strokes that rays from the right at the fractions `upper` and `lower` meet, in pens: how much deeper
/// the upper one points left than right, and both tips of the lower one, with `withAsymmetry` also how unlike they are.
void PushRightStrokeTips(CDiffRun& run, CFixedNumber upper, CFixedNumber lower, bool withAsymmetry);

/// The right side of a letter of two strokes from the right: how far the top's right corner lies right of its left
/// end; outside italics the height of the top half's left end over a wide upper stroke, where the tips of the strokes
/// that two rays from the right meet settle the pair; then the width in pens, and the slants of the right side from
/// fitted sides, or for printer and bold type and where the sides are missing the tips of the strokes. True when it
/// has settled the pair.
bool SettleOrPushRightStrokes(CDiffRun& run);

}  // namespace Draveth::Rules
