#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// A whole measure of the top of a two-armed letter, not taken under five pixels of height: where the ends of the top
/// lie against the upper corners and how its right end slopes; the tips of the strokes that a ray from the right at
/// the middle and one from the left low down meet, and how the sides of the left one stand. A notch under a flat right
/// end or a deep tip at the lower left over a flat bottom is the first reading; a middle stroke between level bays,
/// with sides of like slant and arms of like reach, the second. Ends with the distances, then the weights.
void MeasureTwoArmedTop(CDiffRun& run);

}  // namespace Draveth::Rules
