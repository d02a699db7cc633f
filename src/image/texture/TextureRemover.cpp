#include "image/texture/TextureRemover.h"

#include "image/rle/RleBuilder.h"
#include "image/texture/ImageOperations.h"
#include "image/texture/ObjectProperties.h"
#include "platform/corvix/Rounding.h"

#include <climits>
#include <tuple>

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

/// Where a texture rectangle begins or ends, as the rows are written from the top down.
struct CTextureRectEvent {
    bool isStart;
    CTextureRect texture;

    int Position() const { return isStart ? texture.rect.top : texture.rect.bottom; }
};

/// The rectangles that the rows being written cross, sorted by left, top, right and bottom.
class CActiveTextureRects {
public:
    void Apply(const CTextureRectEvent& event) {
        const auto place = std::ranges::lower_bound(rects, Key(event.texture), {}, Key);
        if (event.isStart) {
            rects.insert(place, event.texture);
        } else {
            CVX_ASSERT(place != rects.end() && Key(*place) == Key(event.texture));
            rects.erase(place);
        }
    }

    bool IsEmpty() const { return rects.empty(); }
    size_t Size() const { return rects.size(); }
    const CTextureRect& operator[](size_t index) const { return rects[index]; }

private:
    std::vector<CTextureRect> rects;

    static std::tuple<int, int, int, int> Key(const CTextureRect& texture) {
        return {texture.rect.left, texture.rect.top, texture.rect.right, texture.rect.bottom};
    }
};

/// Writes each run of row `y` to the texture when its object lies inside an active rectangle and keeps to that one's
/// limits, and to the text otherwise, and then deletes the objects that end in the row. `runIndex` numbers the runs
/// as the builder was given them.
void EmitSeparatedRow(const CRun* run, int y, size_t& runIndex, CConnectedAreaBuilder& builder,
                      const CActiveTextureRects& active, CRLEBuilder& text, CRLEBuilder& texture) {
    std::vector<size_t> ending;
    // The rectangles are passed from the left as the runs move right, for none that ends left of a run can hold it.
    size_t first = 0;
    const auto rightOf = [&](size_t index) { return index < active.Size() ? active[index].rect.right : INT_MAX; };
    int right = rightOf(first);
    for (; !run->IsRowEnd(); ++run) {
        if (run->end > right) {
            while (first < active.Size() && active[first].rect.right < run->end)
                ++first;
            right = rightOf(first);
        }
        const CSimpleConnArea& object = builder.ObjectOfRun(runIndex);
        if (object.bottom == y + 1)
            ending.push_back(runIndex);
        runIndex++;
        bool isTexture = false;
        for (size_t m = first; m < active.Size() && active[m].rect.left < object.right && !isTexture; ++m) {
            const CTextureRect& each = active[m];
            isTexture = (object.IsEmpty() || each.rect.Contains(object)) &&
                        CSmallObjectDeterminant{each.maxWeight, each.maxSize}.IsSmall(object);
        }
        (isTexture ? texture : text).AddRun(run->start, run->end);
    }
    text.EndRow();
    texture.EndRow();
    builder.DeleteObjectsOfRuns(ending);
}

/// Parts the objects that lie in one of the rectangles and keep to its limits from the rest. The labelling runs
/// `objectSize` rows ahead of the rows written, so that every object small enough for a rectangle is whole by then.
CTextAndTexture SeparateObjects(const CRLEImage& image, std::span<const CTextureRect> rects,
                                const CConnectedChecker& checker, int objectSize) {
    // An object is deleted as its last row is written, which is sound only once the row below has been labelled. Below
    // 60 dpi the largest texture object has no size, and with no look-ahead the row written would be the one that the
    // next is labelled against; no object is that small, so looking one row ahead there changes nothing else.
    const int lookAhead = std::max(objectSize, 1);
    std::vector<CTextureRectEvent> events;
    for (const CTextureRect& each : rects) {
        events.push_back({true, each});
        events.push_back({false, each});
    }
    std::ranges::stable_sort(events, {}, &CTextureRectEvent::Position);
    CVX_ASSERT(events.size() >= 2 && events.size() % 2 == 0);

    const std::vector<const CRun*> rows = image.IndexRows();
    // The store holds the rows from the one written to the one labelled: `lookAhead` + 1 of them.
    CConnectedAreaBuilder builder(checker, true);
    const auto label = [&](int y) {
        builder.AddRow(rows[y]);
        if (builder.HadMerges())
            builder.ResolveStoredRows();
    };
    for (int y = 0; y < std::min(lookAhead, image.Height()); ++y)
        label(y);

    CRLEBuilder text(image.Width());
    CRLEBuilder texture(image.Width());
    CActiveTextureRects active;
    size_t runIndex = 0;
    int y = 0;
    for (size_t i = 0; i <= events.size(); ++i) {
        for (const int position = i < events.size() ? events[i].Position() : image.Height(); y < position; ++y) {
            if (y + lookAhead < image.Height())
                label(y + lookAhead);
            EmitSeparatedRow(rows[y], y, runIndex, builder, active, text, texture);
            builder.DropOldestRow();
        }
        if (i < events.size())
            active.Apply(events[i]);
    }
    CVX_ASSERT(active.IsEmpty());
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
    const CTextAndTexture gentle = SeparateObjects(parts.text, rects, Connected4Checker, sizes.maxTextureObjectSize);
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
    const CTextAndTexture split =
        SeparateObjects(thinned, rects, ConnectedSinglePixelChecker, sizes.maxTextureObjectSize);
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
