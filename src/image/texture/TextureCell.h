#pragma once

#include "platform/corvix/Rect.h"

namespace Draveth {

/// The signs of texture in one cell of the grid, or their sums over a region of cells.
struct CTextureCell {
    static constexpr int SomeObjects = 10;
    static constexpr int ManyObjects = 40;

    Cvx::CRect rect;
    int smallCount = 0;             ///< small objects, less those that line up as the dots of text do
    int shortIntervals = 0;         ///< short runs and gaps
    int smearedShortIntervals = 0;  ///< those that a smear leaves
    int smear2Ink = 0;              ///< the pixels that a smear by 2 adds
    int smear4Ink = 0;              ///< the pixels that a smear by 4 adds

    bool IsDenseCell() const { return shortIntervals >= 400 && 80 * smearedShortIntervals <= shortIntervals; }
    bool IsSemiDenseCell() const { return shortIntervals >= 200 && 30 * smearedShortIntervals <= shortIntervals; }

    /// So fine that the smaller smear already fills nearly all its gaps.
    bool IsClass0Cell() const { return IsDenseCell() && 7 * smear2Ink > 6 * smear4Ink; }
    bool IsClass1Cell() const { return IsSemiDenseCell() && 3 * smear2Ink > 2 * smear4Ink; }
    bool IsSurelyTexture() const { return smallCount >= ManyObjects || IsDenseCell(); }
    bool MayBeTexture() const { return smallCount >= SomeObjects || IsSemiDenseCell(); }

    void Absorb(const CTextureCell& other) {
        rect = rect.Union(other.rect);
        smallCount += other.smallCount;
        shortIntervals += other.shortIntervals;
        smearedShortIntervals += other.smearedShortIntervals;
        smear2Ink += other.smear2Ink;
        smear4Ink += other.smear4Ink;
    }
};

/// The first of the classes that the cell meets: 0 and 1 fine texture, 2 and 3 texture of either kind, 4 none.
inline int ClassifyTextureCell(const CTextureCell& cell) {
    if (cell.IsClass0Cell())
        return 0;
    if (cell.IsClass1Cell())
        return 1;
    if (cell.IsSurelyTexture())
        return 2;
    return cell.MayBeTexture() ? 3 : 4;
}

/// Class 4 holds no texture.
inline constexpr int NoTextureClass = 4;

}  // namespace Draveth
