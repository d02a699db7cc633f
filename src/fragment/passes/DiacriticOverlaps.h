#pragma once

namespace Draveth {

class CImageSplitter;

/// Finds the pieces that start here and are a smaller piece plus an accent, an ascender or a descender. The smaller
/// piece loses a little, and the readings of the larger one that contain its reading are lifted to its weight.
void ApplyDiacriticOverlaps(const CImageSplitter& splitter);

}  // namespace Draveth
