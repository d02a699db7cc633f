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
    return (inner.rect.IsEmpty() || outer.rect.Contains(inner.rect)) &&
           (inner.kind <= outer.kind || area(outer.rect) > 16 * area(inner.rect));
}

/// The list is sorted by top, so no rectangle below another's bottom can lie inside it.
void RemoveNestedTextureRects(std::vector<CTextureRect>& rects) {
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size() && rects[j].rect.top <= rects[i].rect.bottom;) {
            if (MakesRedundant(rects[i], rects[j]))
                rects.erase(rects.begin() + static_cast<ptrdiff_t>(j));
            else
                ++j;
        }
    }
}

/// Half a cell on every side, since a region of whole cells overshoots or falls short of its texture by that much.
void ExpandRegions(std::vector<CTextureCell>& regions, const Cvx::CRect& bounds, int cellSize) {
    const int margin = cellSize / 2;
    for (CTextureCell& region : regions)
        region.rect = region.rect.Inflated(margin, margin).Intersection(bounds);
}

/// No more than two for each square of the band's height, as with dots and commas.
bool HasFewObjects(const CRLEImage& texture, const CTextureRect& inBand, int cellSize) {
    CVX_ASSERT(inBand.IsDotted());
    CSmallImageObjectCounter counter(inBand.maxWeight, inBand.maxSize);
    const Cvx::CRect& rect = inBand.rect;
    CConnectedAreaBuilder builder(CheckerOf(inBand.kind));
    const int count = ProcessConnectedObjects(texture, rect, counter, builder, cellSize);
    return count >= 1 && count <= 2 * rect.Width() / rect.Height();
}

}  // namespace

CTextureExtractor::CTextureExtractor(const CRLEImage& image, int resolution) : image(image), sizes(resolution) {
    // The resolution is the client's, so one too low for a cell of a pixel is told as its error.
    CheckResolution(resolution, MinResolution);
}

std::vector<CTextureRect> CTextureExtractor::Analyze() const {
    CTextureGrid grid(image, sizes);
    if (grid.Candidates().empty())
        return {};
    const CRLEImage smeared = SmearImage(image, sizes.smearSize);
    CVX_ASSERT(smeared.Width() == image.Width() && smeared.Height() == image.Height());
    grid.CountSmearedIntervals(smeared);
    std::vector<CTextureCell> cells = grid.Candidates();
    if (cells.empty())
        return {};

    const CRegionClassifier classifier(image, smeared, sizes);
    for (CTextureCell& cell : cells)
        classifier.MeasureSmearInk(cell);
    std::vector<CTextureCell> regions = GroupCells(cells);
    ExpandRegions(regions, BoundsOf(image), sizes.cellSize);
    std::vector<CTextureRect> rects;
    for (const CTextureCell& region : regions)
        if (const auto texture = classifier.ClassifyRegion(region))
            rects.push_back(*texture);
    std::ranges::stable_sort(rects, {}, TopAndLeft);
    RemoveNestedTextureRects(rects);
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
                                            const CTextAndTexture& parts) const {
    CVX_ASSERT(parts.text && parts.texture);
    return RestoreBandObjects(SelectBandTextureRects(rects, band, parts.texture), parts);
}

/// The parts within the band of the dotted rectangles that hold few enough objects there.
std::vector<CTextureRect> CTextureExtractor::SelectBandTextureRects(std::span<const CTextureRect> rects,
                                                                    const Cvx::CRect& band,
                                                                    const CRLEImage& texture) const {
    CVX_ASSERT(band.IsEmpty() || BoundsOf(texture).Contains(band));
    std::vector<CTextureRect> selected;
    for (const CTextureRect& each : rects) {
        const CTextureRect inBand{each.rect.Intersection(band), each.kind, each.maxWeight, each.maxSize};
        if (each.IsDotted() && !inBand.rect.IsEmpty() && HasFewObjects(texture, inBand, sizes.cellSize))
            selected.push_back(inBand);
    }
    return selected;
}

CRLEImage CTextureExtractor::RestoreBandObjects(std::span<const CTextureRect> rects, const CTextAndTexture& parts) {
    CRLEImage text = parts.text;
    for (const CTextureRect& each : rects) {
        CVX_ASSERT(each.rect.IsEmpty() || BoundsOf(text).Contains(each.rect));
        text = UniteImages(text, ClipImageToRect(parts.texture, each.rect));
    }
    return text;
}

}  // namespace Draveth
