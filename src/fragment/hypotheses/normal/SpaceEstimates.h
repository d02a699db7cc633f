#pragma once

#include <span>

namespace Draveth {

class CImageSplitter;
class CLineFragment;

/// Marks the spaces of a recognised fragment afresh where the gaps between its characters give limits of their own.
/// The line's limits came from the gaps between all pieces of ink.
void ReestimateSpaceLimits(CLineFragment& fragment);

/// The width that parts the many wide ones among the cuts with a weak space mark from a few narrow ones; 0 when they do
/// not fall into such groups.
int FindSpaceThreshold(std::span<CImageSplitter* const> cuts);
/// The same over the widths of the weakly marked cuts, in ascending order, and the widest gap of the unmarked ones.
int SplitSpaceWidths(std::span<const int> spaces, int widestLetterGap);

}  // namespace Draveth
