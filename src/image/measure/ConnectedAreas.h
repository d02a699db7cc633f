#pragma once

#include "image/rle/RleImage.h"

#include <vector>

namespace Draveth {

/// Black pixels that touch each other, if only by their corners.
struct CConnectedArea : Cvx::CRect {
    int runCount = 0;
    int inkArea = 0;
    /// The columns that each run shares with the runs above it that it touches, summed; a corner shares none.
    int overlap = 0;
    int longestRun = 0;

    int CentreX() const { return (left + right) / 2; }
    void Absorb(const CConnectedArea& other);
};

/// The connected areas of an image, and which of them each run belongs to.
class CConnectedAreas {
public:
    explicit CConnectedAreas(const CRLEImage& image);

    /// In the order of their first runs.
    const std::vector<CConnectedArea>& Areas() const { return areas; }
    /// An image of the same size with only the areas whose entry in `selected` is set.
    CRLEImage Select(const std::vector<bool>& selected) const;

private:
    CRLEImage image;
    std::vector<CConnectedArea> areas;
    std::vector<int> areaOfRun;  ///< by the run's place among the words of the image
};

}  // namespace Draveth
