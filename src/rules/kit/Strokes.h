#pragma once

#include "rules/kit/ImageView.h"
#include "shape/arcs/ImageArc.h"
#include "shape/sticks/StickExtractor.h"

// For rules that take a character apart into sticks and arcs, or edit a copy of it.

namespace Draveth::Rules {

/// The stroke's own ink. It fails for a stroke that has no image.
CImageView InkOf(const CImageStick& stick);
CImageView InkOf(const CImageArc& arc);

CImageStick FindStick(const CImageView& image, const CStickExtractionParams& params);

/// The stroke behind a stretch. Its other side is sought on all contours of the stretch's image but the stretch itself
/// and a few pixels before and after it. An undefined stretch gives the undefined arc.
CImageArc ArcBehind(const CImageView& image, const CSingleContourPart& stretch, int pixelsBefore, int pixelsAfter);

/// How much of a character may be left when its strokes are taken away. A limit itself passes.
struct CResidueLimits {
    CFixedNumber ink;  ///< of the character's ink
    // Of the largest piece:
    CFixedNumber width;   ///< of the character's width
    CFixedNumber height;  ///< of its height
    CFixedNumber area;    ///< of its ink
};

/// Whether the rest is empty, or keeps to the limits and has no piece longer than a fifth of the character.
bool IsNegligible(const CImageView& rest, const CImageView& character, const CResidueLimits& limits);

}  // namespace Draveth::Rules
