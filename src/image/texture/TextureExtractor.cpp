#include "image/texture/TextureExtractor.h"

#include "image/Resolution.h"
#include "image/texture/ImageOperations.h"
#include "image/texture/RegionClassifier.h"
#include "image/texture/TextureGrid.h"
#include "image/texture/TextureRectCalculator.h"
#include "image/texture/TextureRegions.h"
#include "image/texture/TextureRemover.h"

#include <iterator>

namespace Draveth {

namespace {

/// The least at which a cell is a pixel wide.
constexpr int MinResolution = 5;

Cvx::CRect BoundsOf(const CRLEImage& image) {
    return {0, 0, image.Width(), image.Height()};
}

/// A rectangle within another is worth keeping only for a sizeable patch of a tougher kind.
bool MakesRedundant(const CTextureRect& outer, const CTextureRect& inner) {
    const auto area = [](const Cvx::CRect& rect) { return int64_t{rect.Width()} * rect.Height(); };
    return outer.rect.Contains(inner.rect) && (inner.kind <= outer.kind || area(outer.rect) > 16 * area(inner.rect));
}

/// No more than two for each square of the band's height, as with dots and commas.
bool HasFewObjects(const CRLEImage& texture, const Cvx::CRect& rect, TextureKind kind) {
    const auto count = std::ssize(ProcessConnectedObjects(texture, rect, ConnectivityOf(kind)));
    return count >= 1 && count <= 2 * rect.Width() / rect.Height();
}

}  // namespace

CTextureExtractor::CTextureExtractor(const CRLEImage& image, int resolution) : image(image), sizes(resolution) {
    CheckResolution(resolution, MinResolution);
}

std::vector<CTextureRect> CTextureExtractor::Analyze() const {
    CTextureGrid grid(image, sizes);
    if (grid.Candidates().empty())
        return {};
    const CRLEImage smeared = SmearImage(image, sizes.smearSize);
    grid.CountSmearedIntervals(smeared);
    std::vector<CTextureCell> cells = grid.Candidates();
    if (cells.empty())
        return {};

    const CRegionClassifier classifier(image, smeared, sizes);
    for (CTextureCell& cell : cells)
        classifier.MeasureSmearInk(cell);
    std::vector<CTextureRect> rects;
    for (CTextureCell& region : GroupCells(cells)) {
        region.rect = region.rect.Inflated(sizes.cellSize / 2, sizes.cellSize / 2).Intersection(BoundsOf(image));
        if (const auto texture = classifier.ClassifyRegion(region))
            rects.push_back(*texture);
    }
    std::ranges::stable_sort(rects, {}, TopAndLeft);
    RemoveCovered(rects, MakesRedundant);
    for (CTextureRect& texture : rects)
        RefineTextureRect(image, texture, sizes.cellSize);
    return rects;
}

CTextAndTexture CTextureExtractor::ExtractTextImage(std::span<const CTextureRect> rects) const {
    using enum TextureKind;
    CTextureRemover remover(image, sizes);
    for (const TextureKind kind : {CoarseMesh, FineMesh, TouchingDots, Dots}) {
        std::vector<CTextureRect> ofKind;
        std::ranges::copy_if(rects, std::back_inserter(ofKind), [&](const auto& each) { return each.kind == kind; });
        if (ofKind.empty())
            continue;
        if (ofKind.front().IsDotted())
            remover.RemoveFineTexture(ofKind);
        else
            remover.RemoveCoarseTexture(ofKind);
    }
    return remover.Parts();
}

CRLEImage CTextureExtractor::SeparateImages(std::span<const CTextureRect> rects, const Cvx::CRect& band,
                                            const CTextAndTexture& parts) {
    CVX_ASSERT(parts.text && parts.texture);
    CVX_ASSERT(band.IsEmpty() || BoundsOf(parts.texture).Contains(band));
    CRLEImage text = parts.text;
    for (const CTextureRect& each : rects) {
        const Cvx::CRect inBand = each.rect.Intersection(band);
        if (each.IsDotted() && !inBand.IsEmpty() && HasFewObjects(parts.texture, inBand, each.kind))
            text = UniteImages(text, ClipImageToRect(parts.texture, inBand));
    }
    return text;
}

}  // namespace Draveth
