#pragma once

#include "image/rle/RleImage.h"
#include "image/texture/TextureRect.h"

#include <span>
#include <vector>

namespace Draveth {

/// An image parted into its text and the texture objects that were taken out of it.
struct CTextAndTexture {
    CRLEImage text;
    CRLEImage texture;
};

/// Finds the texture of an image and takes it out. Texture is many small objects, or many short runs and gaps.
class CTextureExtractor {
public:
    CTextureExtractor(const CRLEImage& image, int resolution);

    /// The areas of texture, roughly from the top down.
    std::vector<CTextureRect> Analyze() const;
    CTextAndTexture ExtractTextImage(std::span<const CTextureRect> rects) const;
    /// The text with those texture objects put back that are few enough within `band` to be part of a line.
    CRLEImage SeparateImages(std::span<const CTextureRect> rects, const Cvx::CRect& band,
                             const CTextAndTexture& parts) const;

private:
    std::vector<CTextureRect> SelectBandTextureRects(std::span<const CTextureRect> rects, const Cvx::CRect& band,
                                                     const CRLEImage& texture) const;
    static CRLEImage RestoreBandObjects(std::span<const CTextureRect> rects, const CTextAndTexture& parts);

    CRLEImage image;
    CTextureSizes sizes;
};

}  // namespace Draveth
