/*
 * Decides which kind of texture a region holds, by comparing how much ink smears of two sizes add
 * and how its objects connect. A region that the small smear nearly fills is a mesh; otherwise
 * objects joined by corners and by sides are counted to tell separate dots from touching ones. The
 * object limits measured on the way go into the result, or rule it out.
 */
#include "image/texture/RegionClassifier.h"

#include "image/rle/RleRowMeasures.h"
#include "image/texture/ImageOperations.h"

namespace Draveth {

namespace {

/// Whether the smear by 2 adds more than this share of what the smear by 4 adds.
bool FillsMoreThan(const CTextureCell& region, int64_t numerator, int64_t denominator) {
    // Multiplying crosswise avoids a division by zero and rounding. For 4/5, added inks of 85 and
    // 100 give 425 > 400, which holds; an equal share does not.
    return denominator * region.smear2Ink > numerator * region.smear4Ink;
}

CRunsAndInk CountInRect(const CRLEImage& image, const Cvx::CRect& rect) {
    return RleRowsCountInColumns(image.Row(rect.top), rect.left, rect.right, rect.Height());
}

}  // namespace

// A smear by 4 is reused when the given one has that size, so `smeared` must have been made with
// `sizes.smearSize`.
CRegionClassifier::CRegionClassifier(const CRLEImage& image, const CRLEImage& smeared, const CTextureSizes& sizes)
    : image(image),
      smeared(smeared),
      smearedBy2(SmearImage(image, 2)),
      smearedBy4(sizes.smearSize == 4 ? smeared : SmearImage(image, 4)),
      sizes(sizes) {}

void CRegionClassifier::MeasureSmearInk(CTextureCell& cell) const {
    const int ink = image.CountInkInRect(cell.rect);
    cell.smear2Ink = smearedBy2.CountInkInRect(cell.rect) - ink;
    cell.smear4Ink = smearedBy4.CountInkInRect(cell.rect) - ink;
}

// The region is a copy, so the smear ink measured here does not reach the caller's cell. It must
// be measured before the first comparison.
std::optional<CTextureRect> CRegionClassifier::ClassifyRegion(CTextureCell region) const {
    MeasureSmearInk(region);
    const Cvx::CRect& rect = region.rect;
    if (FillsMoreThan(region, 4, 5)) {
        CImageObjectPropertiesCalculator bySides(sizes.smallObjectWeight, sizes.smallObjectSize);
        Process4ConnectedObjects(image, bySides, rect, sizes.cellSize);
        return CreateTextureRect(rect, ClassifyMesh(region), bySides);
    }

    CImageObjectPropertiesCalculator byCorners(sizes.smallObjectWeight, sizes.smallObjectSize);
    const int cornerCount = Process8ConnectedObjects(image, byCorners, rect, sizes.cellSize);
    const bool dotsStayApart = DoDotsStayApart(rect, byCorners.SmallWeight());
    CImageObjectPropertiesCalculator bySides(sizes.smallObjectWeight, sizes.smallObjectSize);
    const int sideCount = Process4ConnectedObjects(image, bySides, rect, sizes.cellSize);
    // Joining by corners leaves under nine tenths of the objects: 80 against 100 passes, 95 does
    // not.
    const bool manyTouch = int64_t{10} * cornerCount < int64_t{9} * sideCount;
    if ((manyTouch || FillsMoreThan(region, 2, 3)) && !dotsStayApart)
        return CreateTextureRect(rect, TextureKind::TouchingDots, bySides);
    return CreateTextureRect(rect, TextureKind::Dots, byCorners);
}

/// The smear adds little to the dots and leaves most of the runs.
bool CRegionClassifier::DoDotsStayApart(const Cvx::CRect& rect, int64_t weightOfDots) const {
    // Of 1000 runs, 800 left after the smear pass the second test (10400 > 10000), but 750 do not.
    const CRunsAndInk before = CountInRect(image, rect);
    const CRunsAndInk after = CountInRect(smeared, rect);
    return after.ink - before.ink < 9 * weightOfDots && int64_t{13} * after.runs > int64_t{10} * before.runs;
}

TextureKind CRegionClassifier::ClassifyMesh(const CTextureCell& region) const {
    // Rounded down, so a region smaller than one cell counts 0 cells, and a single small object
    // then makes it a fine mesh.
    const int64_t cellCount = int64_t{region.rect.Width()} * region.rect.Height() / sizes.cellSize / sizes.cellSize;
    if (region.smallCount < 10 * cellCount)
        return TextureKind::CoarseMesh;
    if (region.smallCount > 120 * cellCount)
        return TextureKind::FineMesh;
    // Between the two densities, a mesh is coarse only if the smear leaves under one in 80 of the
    // short intervals and the smear by 2 does over 7/8 of the work of that by 4.
    const bool isNearlySolid =
        int64_t{80} * region.smearedShortIntervals < region.shortIntervals && FillsMoreThan(region, 7, 8);
    return isNearlySolid ? TextureKind::CoarseMesh : TextureKind::FineMesh;
}

std::optional<CTextureRect> CRegionClassifier::CreateTextureRect(
    const Cvx::CRect& rect, TextureKind kind, const CImageObjectPropertiesCalculator& objects) const {
    const CTextureRect texture{rect, kind, objects.GetWeightLimit(), objects.GetSizeLimit()};
    // The weight histogram runs to four times the small weight, so limits beyond three times can
    // still be seen and refused.
    if (texture.maxWeight > 3 * sizes.smallObjectWeight || texture.maxSize > sizes.maxTextureObjectSize)
        return std::nullopt;
    return texture;
}

}  // namespace Draveth
