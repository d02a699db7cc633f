#pragma once

#include <span>

namespace Draveth {

class CImageSplitter;
class CLineFragment;

/// Marks the spaces of a recognised fragment afresh if the gaps between its characters give better limits than those
/// between all pieces of ink did.
void ReestimateSpaceLimits(CLineFragment& fragment);

/// The width that parts the many wide ones among the cuts with a weak space mark from a few narrow ones; 0 when they do
/// not fall into such groups.
int FindSpaceThreshold(std::span<CImageSplitter* const> cuts);

}  // namespace Draveth
