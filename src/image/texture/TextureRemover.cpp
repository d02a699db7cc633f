#include "image/texture/TextureRemover.h"

#include "image/rle/RleBuilder.h"
#include "image/texture/ImageOperations.h"
#include "image/texture/ObjectProperties.h"
#include "platform/corvix/Rounding.h"

namespace Draveth {

namespace {

/// Text whose usual run is shorter than this may have lost strokes with the texture.
constexpr int MinStrokeWidth = 4;

/// Whether the usual run of the rectangle's rows, in all columns, is shorter than `length`.
bool HasShortRunMode(const CRLEImage& image, const Cvx::CRect& rect, int length) {
    constexpr int LongRun = 64;
    CIntHistogram lengths(0, LongRun - 1);
    int count = 0;
    int ink = 0;
    const CRun* run = image.Row(rect.top);
    for (int y = rect.top; y < rect.bottom; ++y, ++run) {
        for (; !run->IsRowEnd(); ++run) {
            if (run->Length() < std::min(LongRun, rect.Width())) {
                ++lengths[run->Length()];
                ++count;
                ink += run->Length();
            }
        }
    }
    if (count == 0)
        return false;

    const int limit = std::min(LongRun, Cvx::RoundDiv(ink, count) * 3 / 2);
    int mode = 0;
    int64_t best = 0;
    for (int i = 1; i < limit; ++i) {
        const int64_t score = int64_t{3} * lengths.Bin(i) + lengths.Bin(i + 1);
        best = std::max(best, score);
        if (5 * score > 4 * best)
            mode = i;
    }
    return mode < length;
}

/// An object is texture when it lies in one of the rectangles and keeps to that one's limits.
CTextAndTexture SeparateObjects(const CRLEImage& image, std::span<const CTextureRect> rects,
                                const CConnectedChecker& checker) {
    CConnectedAreaBuilder builder(checker);
    const CRun* run = image.Rows();
    for (int y = 0; y < image.Height(); ++y)
        run = builder.AddRow(run);

    CRLEBuilder text(image.Width());
    CRLEBuilder texture(image.Width());
    size_t index = 0;
    run = image.Rows();
    for (int y = 0; y < image.Height(); ++y, ++run) {
        for (; !run->IsRowEnd(); ++run) {
            const CSimpleConnArea& object = builder.ObjectOfRun(index++);
            const bool isTexture = std::ranges::any_of(rects, [&](const CTextureRect& each) {
                return each.rect.Contains(object) &&
                       CSmallObjectDeterminant{each.maxWeight, each.maxSize}.IsSmall(object);
            });
            (isTexture ? texture : text).AddRun(run->start, run->end);
        }
        text.EndRow();
        texture.EndRow();
    }
    return {text.Build(), texture.Build()};
}

}  // namespace

void CTextureRemover::RemoveFineTexture(std::span<const CTextureRect> rects) {
    const CTextAndTexture split = SplitTextureObjects(rects, 0);
    std::vector<CTextureRect> deferred;
    for (const CTextureRect& each : rects) {
        if (HasShortRunMode(split.text, each.rect, MinStrokeWidth))
            deferred.push_back(each);
        else
            Accept(split, each.rect);
    }
    if (!deferred.empty())
        RemoveDeferredTexture(deferred);
}

/// Takes the objects as they are, without thinning, where thinning would have broken the text.
void CTextureRemover::RemoveDeferredTexture(std::span<const CTextureRect> rects) {
    const CTextAndTexture gentle = SeparateObjects(parts.text, rects, Connected4Checker);
    for (const CTextureRect& each : rects)
        if (each.kind != TextureKind::Dots || !HasShortRunMode(gentle.text, each.rect, MinStrokeWidth))
            Accept(gentle, each.rect);
}

void CTextureRemover::RemoveCoarseTexture(std::span<const CTextureRect> rects) {
    CVX_ASSERT(!rects.empty() && !rects.front().IsDotted());
    const bool isCoarse = rects.front().kind == TextureKind::CoarseMesh;
    const int erosion = isCoarse ? 2 : 1;
    const CTextAndTexture split = SplitTextureObjects(rects, erosion);
    std::vector<CTextureRect> retried;
    for (const CTextureRect& each : rects) {
        if (HasShortRunMode(split.text, each.rect, MinStrokeWidth + isCoarse) ||
            (isCoarse && HasOnlySmallObjects(split.text, each.rect)))
            retried.push_back(each);
        else
            Accept(split, each.rect);
    }
    if (retried.empty())
        return;
    const CTextAndTexture gentle = SplitTextureObjects(retried, erosion - 1);
    for (const CTextureRect& each : retried)
        Accept(gentle, each.rect);
}

/// Breaks the thin bridges between the objects first. The text grows back by the erosion; the texture does not.
CTextAndTexture CTextureRemover::SplitTextureObjects(std::span<const CTextureRect> rects, int erosion) const {
    Cvx::CRect bounds;
    for (const CTextureRect& each : rects)
        bounds = bounds.Union(each.rect);
    const CRLEImage thinned = KeepVerticallyConnected(ErodeImage(ClipImageToRect(parts.text, bounds), erosion));
    const CTextAndTexture split = SeparateObjects(thinned, rects, ConnectedSinglePixelChecker);
    return {SmearImage(split.text, erosion), split.texture};
}

bool CTextureRemover::HasOnlySmallObjects(const CRLEImage& text, const Cvx::CRect& rect) const {
    constexpr int LetterScale = 100;
    CImageObjectPropertiesCalculator objects(LetterScale * sizes.smallObjectWeight,
                                             LetterScale * sizes.smallObjectSize);
    Process4ConnectedObjects(text, objects, rect, sizes.cellSize);
    return objects.GetSizeLimit() < sizes.minCoarseObjectSize;
}

void CTextureRemover::Accept(const CTextAndTexture& split, const Cvx::CRect& rect) {
    parts = {PasteRect(split.text, parts.text, rect), PasteRect(split.texture, parts.texture, rect)};
}

}  // namespace Draveth
