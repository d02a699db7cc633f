#pragma once

// The order in which the user steps through the pieces of a fragment being taught.

#include <vector>

namespace Draveth {

class CImageRecognizer;

/// Sorts the pieces and drops those equal to their predecessor; answers the new index of `preselected`.
int SortPieces(std::vector<CImageRecognizer*>& pieces, int preselected);

}  // namespace Draveth
