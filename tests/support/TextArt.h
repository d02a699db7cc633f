#pragma once

#include "image/rle/RleImage.h"

#include <functional>
#include <string>

// Images drawn as text: '#' is black, anything else white.

namespace Draveth::Testing {

using CTextArt = std::vector<std::string>;

/// Adds `rows` copies of one row at the bottom of a drawing.
inline void AddRows(CTextArt& art, int rows, const std::string& line) {
    art.insert(art.end(), static_cast<size_t>(rows), line);
}

/// The image is as wide as the longest row.
CRLEImage ImageFromArt(const CTextArt& rows);
/// Rows of '#' and '.'; no rows for a null image.
CTextArt ArtFromImage(const CRLEImage& image);
/// Every pixel of the drawing becomes a square of this side.
CRLEImage EnlargedImageFromArt(const CTextArt& rows, int factor);

CRLEImage ImageFromPixels(int width, int height, const std::function<bool(int x, int y)>& isBlack);
/// A white image with these rectangles filled.
CRLEImage ImageFromRects(int width, int height, const std::vector<Cvx::CRect>& rects);

}  // namespace Draveth::Testing
