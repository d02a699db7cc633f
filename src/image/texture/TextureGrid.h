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

    int CellIndex(int x, int y) const { return y / sizes.cellSize * columnCount + x / sizes.cellSize; }
    void CountSmallObjects(const CRLEImage& image);
    void CountShortIntervals(const CRLEImage& image, int CTextureCell::*count);
};

}  // namespace Draveth
