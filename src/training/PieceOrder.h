#pragma once

// The order in which the user steps through the pieces of a fragment being taught.

#include <vector>

#include "line/GraphicBounds.h"
#include "platform/corvix/Rect.h"

namespace Draveth {

class CImageRecognizer;

/// The order in which the user steps through the pieces: by right edge, height, bottom and left edge, then by the
/// cut that ends them.
int ComparePlaces(const Cvx::CRect& r, const CRLEBound& rCut, const Cvx::CRect& q, const CRLEBound& qCut);

/// Sorts the pieces and drops those equal to their predecessor; answers the new index of `preselected`.
int SortPieces(std::vector<CImageRecognizer*>& pieces, int preselected);

}  // namespace Draveth
