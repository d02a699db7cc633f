#pragma once

namespace Draveth {

class CImageSplitter;

/// Penalises the pieces that start here by skipping a speck, the more the better that speck reads as a character.
void AdjustGraphicsJoinedPieces(const CImageSplitter& splitter);

}  // namespace Draveth
