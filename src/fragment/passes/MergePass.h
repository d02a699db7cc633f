#pragma once

namespace Draveth {

class CLineFragment;

/// Puts together characters that the walk has cut in two or three, such as an m read as "rn": where the readings of
/// neighbouring pieces fit a merge rule, the piece that spans them gets the merged reading.
void MergePieces(CLineFragment& fragment);

}  // namespace Draveth
