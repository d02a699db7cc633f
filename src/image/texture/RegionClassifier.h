#pragma once

#include "image/texture/ObjectProperties.h"
#include "image/texture/TextureCell.h"
#include "image/texture/TextureRect.h"

#include <optional>

namespace Draveth {

/// Tells what a texture is made of from its objects and from how quickly smearing fills its gaps.
class CRegionClassifier {
public:
    /// `smeared` is the image smeared by `sizes.smearSize`.
    CRegionClassifier(const CRLEImage& image, const CRLEImage& smeared, const CTextureSizes& sizes);

    void MeasureSmearInk(CTextureCell& cell) const;
    /// Nothing when the objects of the region are too large for texture.
    std::optional<CTextureRect> ClassifyRegion(CTextureCell region) const;

private:
    CRLEImage image;
    CRLEImage smeared;
    CRLEImage smearedBy2;
    CRLEImage smearedBy4;
    CTextureSizes sizes;

    bool DoDotsStayApart(const Cvx::CRect& rect, int64_t weightOfDots) const;
    TextureKind ClassifyMesh(const CTextureCell& region) const;
    std::optional<CTextureRect> CreateTextureRect(const Cvx::CRect& rect, TextureKind kind,
                                                  const CImageObjectPropertiesCalculator& objects) const;
};

}  // namespace Draveth
