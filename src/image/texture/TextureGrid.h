#pragma once

#include "image/texture/ConnectedObjects.h"
#include "image/texture/TextureCell.h"
#include "image/texture/TextureRect.h"

namespace Draveth {

/// Square cells over an image, row by row, with their small objects and short intervals counted.
class CTextureGrid {
public:
    CTextureGrid(const CRLEImage& image, const CTextureSizes& sizes);

    void CountSmearedIntervals(const CRLEImage& smeared);
    /// The cells that may hold texture, by what has been counted so far.
    std::vector<CTextureCell> Candidates() const;

private:
    CTextureSizes sizes;
    int columnCount;
    std::vector<CTextureCell> cells;
    /// Position divided by the cell size, looked up rather than divided.
    std::vector<uint16_t> cellTable;

    int CellIndex(int x, int y) const { return cellTable[y] * columnCount + cellTable[x]; }
    void BuildCellTable(int length);
    void CountSmallObjects(const CRLEImage& image);
    void CountShortIntervals(const CRLEImage& image, int CTextureCell::*count);
};

}  // namespace Draveth
