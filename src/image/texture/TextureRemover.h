#pragma once

#include "image/texture/TextureExtractor.h"

namespace Draveth {

/// Takes the texture out of an image, one kind at a time. Where a first try leaves the text in shreds, the rectangle
/// is done again more gently.
class CTextureRemover {
public:
    CTextureRemover(const CRLEImage& image, const CTextureSizes& sizes)
        : parts{image, CRLEImage(image.Width(), image.Height())}, sizes(sizes) {}

    /// For rectangles of one kind of dots.
    void RemoveFineTexture(std::span<const CTextureRect> rects);
    /// For rectangles of one kind of mesh.
    void RemoveCoarseTexture(std::span<const CTextureRect> rects);

    const CTextAndTexture& Parts() const { return parts; }

private:
    CTextAndTexture parts;
    CTextureSizes sizes;

    void RemoveDeferredTexture(std::span<const CTextureRect> rects);
    CTextAndTexture SplitTextureObjects(std::span<const CTextureRect> rects, int erosion) const;
    bool HasOnlySmallObjects(const CRLEImage& text, const Cvx::CRect& rect) const;
    void Accept(const CTextAndTexture& split, const Cvx::CRect& rect);
};

}  // namespace Draveth
