#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// How long the first stroke is that a ray down from the middle of the top crosses, in a given pen; undefined when the
/// ray meets no ink or never leaves it. A stroke thinner than half that pen is the first reading: true when the pair
/// is settled so.
bool PushStrokeDownFromTop(CDiffRun& run, CFixedNumber pen);

/// For a single upper piece, holding both upper ends, over the lowest one: the stroke down from the middle of the top
/// in the pen of the piece's box, a thin one being the first reading; how far apart the dips of its top and underside
/// lie, and the slopes and insets of its ends, in its width. Undefined otherwise. False when the pair is settled.
bool PushUpperPieceStrokeAndEnds(CDiffRun& run, const CContourPixel& rightTop, const CContourPixel& leftTop,
                                 const CContourPixel& bottom);

}  // namespace Draveth::Rules
