#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Whether the top piece, when tall, has a hole, and how far the notch in its bottom is from half the height when it
/// has just one; two undefined features for a low top piece.
void PushHoleOfTallTopPiece(CDiffRun& run);

}  // namespace Draveth::Rules
