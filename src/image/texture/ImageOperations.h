#pragma once

#include "image/rle/RleImage.h"

// Operations on run-length images that keep the size and the origin, so that their results can be laid on each other.

namespace Draveth {

/// Every run reaches k further to the right, up to the width; a negative k shortens it, and runs that vanish go.
CRLEImage SmearRight(CRLEImage image, int k);
/// Every black pixel also blackens the k pixels below it.
CRLEImage SmearDown(const CRLEImage& image, int k);
/// Keeps the pixels whose k neighbours below are black too; the last k rows go white.
CRLEImage ErodeDown(const CRLEImage& image, int k);
/// Every black pixel also blackens the square that reaches n to its right and n below it.
CRLEImage SmearImage(const CRLEImage& image, int n);
/// Keeps the pixels for which that square is all black.
CRLEImage ErodeImage(const CRLEImage& image, int n);
/// Keeps the pixels that have another straight above or below them.
CRLEImage KeepVerticallyConnected(const CRLEImage& image);
/// White outside the rectangle.
CRLEImage ClipImageToRect(const CRLEImage& image, const Cvx::CRect& rect);
/// `inside` within the rectangle and `outside` around it.
CRLEImage PasteRect(const CRLEImage& inside, const CRLEImage& outside, const Cvx::CRect& rect);
CRLEImage UniteImages(const CRLEImage& a, const CRLEImage& b);

}  // namespace Draveth
