#pragma once

#include "image/binarize/fit/StripDesc.h"

// What the curves of a single cell show.

namespace Draveth {

/// Fills `clusters` with the four heaviest at most.
void FindClusters(CStripDesc& cell);
/// Fills `edgeIntervals` with the four longest at most.
void FindEdgeIntervals(CStripDesc& cell);

}  // namespace Draveth
