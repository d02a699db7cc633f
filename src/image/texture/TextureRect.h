#pragma once

#include "platform/corvix/Rect.h"

namespace Draveth {

/// What a texture is made of, in the order of how much it takes to part it from text.
enum class TextureKind {
    Dots,          ///< objects that stand apart
    TouchingDots,  ///< objects that may touch at their corners
    FineMesh,      ///< strokes that an erosion by one pixel breaks up
    CoarseMesh,    ///< strokes that take an erosion by two
};

/// An area covered by a screen, a picture or noise.
struct CTextureRect {
    Cvx::CRect rect;
    TextureKind kind = TextureKind::Dots;
    int maxWeight = 0;  ///< black pixels of its heaviest object
    int maxSize = 0;    ///< the greater side of its largest object

    bool IsDotted() const { return kind <= TextureKind::TouchingDots; }
};

/// The measures of texture in pixels, scaled from those at 300 dpi.
struct CTextureSizes {
    int cellSize;
    int smearSize;
    int smallObjectWeight;
    int smallObjectSize;
    int maxTextureObjectSize;  ///< the largest object that a texture may be made of
    int shortInterval;         ///< the longest run or gap that is short
    int minCoarseObjectSize;   ///< text is at least as large as this once a coarse mesh is gone

    constexpr explicit CTextureSizes(int resolution)
        : cellSize(Scale(72, resolution)),
          smearSize(Scale(4, resolution)),
          smallObjectWeight(Scale(16, resolution)),
          smallObjectSize(Scale(5, resolution)),
          maxTextureObjectSize(3 * smallObjectSize),
          shortInterval(Scale(3, resolution)),
          minCoarseObjectSize(Scale(20, resolution)) {}

private:
    static constexpr int Scale(int64_t pixels, int resolution) { return static_cast<int>(pixels * resolution / 300); }
};

}  // namespace Draveth
