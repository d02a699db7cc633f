#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Whether the top has a bay deeper than two pixels whose sides both rise from it.
bool HasDeepBayBetweenRisingSides(const CSingleContourPart& top);

/// Whether three pieces are longer than two pixels, the breadth of the top strip, whether the top is one piece, and
/// for a low top piece holding the whole strip its aspect ratio and its dents in pens: five features.
void PushTopStrip(CDiffRun& run);

/// The deepest bay of the right side seen from the left, across the width; undefined without such a side.
void PushBayOfRightSide(CDiffRun& run);

}  // namespace Draveth::Rules
