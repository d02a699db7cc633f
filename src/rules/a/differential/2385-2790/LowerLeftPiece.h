#pragma once

#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

/// Whether the piece of the lower left fills most of the height and the width and has no hole longer than a pixel.
inline bool IsLargeWithoutHoles(const CDiffRun& run, const CConnectedContour& piece) {
    return ContourHeight(piece) > run.Height() * 819_fx && ContourWidth(piece) > run.Width() * 819_fx &&
           piece.HoleCount(1_px) == 0;
}

}  // namespace Draveth::Rules
