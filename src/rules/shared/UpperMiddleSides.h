#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// What the opening of a low left piece's right side is measured in.
enum class OpeningIn { Widths, Pens };

/// For one tall piece, the opening from the left and the deepest bay of the stretch from the upper middle down its
/// right side, in pens; for two, those of the right side of a low left piece, its opening in widths or in pens as
/// asked and its bay in pens.
void PushUpperMiddleRightSides(CDiffRun& run, OpeningIn lowPieceOpening);

}  // namespace Draveth::Rules
