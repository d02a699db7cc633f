#pragma once

#include "rules/kit/RuleRun.h"

namespace Draveth::Rules {

/// Whether the bridge between the stroke that runs right from the top of the left half and the stroke below it reads
/// as the second of a pair: the narrowest white between the two strokes, the piece that bridges them and its shape.
bool BridgeFromLeftStrokeReadsSecond(const CRuleRun& run);

}  // namespace Draveth::Rules
