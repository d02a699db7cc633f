#pragma once

#include "rules/kit/FirstLevelRun.h"

// What the rules of two arcs and of a bowl left of a stem accept as left over once their strokes are taken away.

namespace Draveth::Rules {

/// Nothing is left, or only a speck: its largest piece is at most a quarter of the frame wide and less than a quarter
/// of it tall, the rest holds little of the character's ink, that piece encloses little of it, and no piece is longer
/// than a fifth of the frame.
bool IsSpeckLeft(const CFirstLevelRun& run, const CImageView& rest);

}  // namespace Draveth::Rules
