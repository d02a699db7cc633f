#pragma once

#include "image/binarize/fit/StripDesc.h"

namespace Draveth {

/// Chooses the three threshold levels of each cell of a strip from the cells' curves alone. The best evidence is taken
/// first: the edges of a cell, then its clusters, then its neighbours.
class CStripThresholdFitter {
public:
    /// There must be a cell, and nothing but the curves may have been filled in.
    explicit CStripThresholdFitter(std::span<CStripDesc> cells) : cells(cells) {}

    void Fit();

private:
    std::span<CStripDesc> cells;

    void DescribeCells();
    void PlaceByEdges();
    void PlaceByLabels(bool acceptsOneKind);
    void PlaceByNeighbours();
    void PlaceVariants();
    void LowerIfNoInk();
    void TightenEnds();
    void RemoveSpikes();
};

}  // namespace Draveth
