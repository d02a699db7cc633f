#pragma once

#include "rules/kit/RuleRun.h"

namespace Draveth::Rules {

/// Whether the piece that reaches furthest up and a little right is small, right of the middle and above the top of
/// the left strip; it must be lower than `heightShare` of the image.
bool HasSmallUpperRightPiece(const CRuleRun& run, CFixedNumber heightShare);

}  // namespace Draveth::Rules
