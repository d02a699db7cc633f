#pragma once

#include "image/binarize/fit/StripDesc.h"

// Follows the paper and the ink along a strip, as chains of segments with one link to a cell.

namespace Draveth {

/// Makes segments of the cells' clusters and edge intervals, lends them to the cells nearby, and links them.
void BuildSegmentChains(std::span<CStripDesc> cells);
/// Gives each chain the label that a clear majority of its clusters has, or none.
void VoteOnChains(std::span<CStripDesc> cells);
/// Where nothing is known of a cell's several segments, takes the lightest chain for paper and the darkest for ink.
void LabelOutermostChains(std::span<CStripDesc> cells);

}  // namespace Draveth
