#pragma once

#include "image/rle/RleImage.h"

#include <span>
#include <vector>

namespace Draveth {

/// An area covered by a screen, a picture or noise.
struct CTextureRect {
    Cvx::CRect rect;
    int kind = 0;       ///< 0 and 1 are measured through connected objects, 2 and 3 through short runs
    int maxWeight = 0;  ///< black pixels of its heaviest object
    int maxSize = 0;    ///< the greater side of its largest object
};

/// An image parted into its text and the texture objects that were taken out of it.
struct CTextAndTexture {
    CRLEImage text;
    CRLEImage texture;
};

/// Finds the texture of an image and takes it out.
class CTextureExtractor {
public:
    CTextureExtractor(const CRLEImage& image, int resolution) : image(image), resolution(resolution) {}

    /// The areas of texture, by top and then by left.
    std::vector<CTextureRect> Analyze();
    CTextAndTexture ExtractTextImage(std::span<const CTextureRect> rects);
    /// The text with those texture objects put back that are few enough within `band` to be part of a line.
    CRLEImage SeparateImages(std::span<const CTextureRect> rects, const Cvx::CRect& band, const CTextAndTexture& parts);

private:
    CRLEImage image;
    int resolution;
};

}  // namespace Draveth
