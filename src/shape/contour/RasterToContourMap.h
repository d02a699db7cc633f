#pragma once

#include "shape/contour/Contour.h"

#include <memory>
#include <vector>

namespace Draveth {

/// A place in the pixel chain of a contour; no place when the contour is null.
struct CContourPosition {
    const CContour* contour = nullptr;
    int pixelIndex = 0;

    explicit operator bool() const { return contour != nullptr; }
};

/// Leads from a side of an ink pixel to the contour that runs along it. The steps of all contours are filed by
/// the column of their pixel, so a look-up scans one column.
class CRasterToContourMap {
public:
    explicit CRasterToContourMap(const CContourImage& image);

    CContourPosition Find(CImagePoint pixel, PixelSide side) const;

private:
    struct CEntry {
        const CContour* contour;
        int pixelIndex;
        int16_t y;
        PixelSide side;
    };

    int firstColumn;
    std::vector<int> columnStarts;  ///< into entries; one more than there are columns
    std::unique_ptr<CEntry[]> entries;
};

}  // namespace Draveth
