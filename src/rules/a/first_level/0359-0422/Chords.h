#pragma once

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

/// The turn from the second chord to the first, as a share of a half turn. Both chords must have a length.
inline CFixedNumber TurnBetween(const CImageSegment& first, const CImageSegment& second) {
    const int turn = NormalizeAngle(first.Direction() - second.Direction());
    return Pixels(turn) / 180_px;
}

}  // namespace Draveth::Rules
