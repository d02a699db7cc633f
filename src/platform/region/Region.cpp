#include "platform/region/Region.h"

#include <algorithm>
#include <span>

#include "platform/corvix/Factory.h"

namespace Draveth {
namespace {

using Cvx::CRect;

/// The columns [left, right).
struct CSpan {
    int left;
    int right;

    bool operator==(const CSpan&) const = default;
};

/// The columns that the rectangles cover in one row, as spans that neither touch nor overlap.
std::vector<CSpan> SpansInRow(std::span<const CRect> rects, int row) {
    std::vector<CSpan> pieces;
    for (const CRect& rect : rects)
        if (rect.top <= row && row < rect.bottom && rect.left < rect.right)
            pieces.push_back({rect.left, rect.right});
    std::ranges::sort(pieces, {}, &CSpan::left);

    std::vector<CSpan> spans;
    for (const CSpan& piece : pieces) {
        if (!spans.empty() && piece.left <= spans.back().right)
            spans.back().right = std::max(spans.back().right, piece.right);
        else
            spans.push_back(piece);
    }
    return spans;
}

std::vector<CSpan> Subtract(const std::vector<CSpan>& spans, const std::vector<CSpan>& holes) {
    std::vector<CSpan> result;
    for (CSpan rest : spans) {
        for (const CSpan& hole : holes) {
            if (hole.right <= rest.left || hole.left >= rest.right)
                continue;
            if (hole.left > rest.left)
                result.push_back({rest.left, hole.left});
            rest.left = hole.right;
        }
        if (rest.left < rest.right)
            result.push_back(rest);
    }
    return result;
}

/// The rows at which a rectangle of either list begins or ends, in order.
std::vector<int> BandEdges(std::span<const CRect> first, std::span<const CRect> second) {
    std::vector<int> edges;
    for (std::span<const CRect> rects : {first, second})
        for (const CRect& rect : rects)
            edges.insert(edges.end(), {rect.top, rect.bottom});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

/// The pixels of `included` that are not in `excluded`, in the form that `IRegion::GetRects` promises.
std::vector<CRect> MakeBands(std::span<const CRect> included, std::span<const CRect> excluded = {}) {
    const std::vector<int> edges = BandEdges(included, excluded);
    std::vector<CRect> result;
    std::vector<CSpan> above;
    for (size_t i = 1; i < edges.size(); i++) {
        const int top = edges[i - 1];
        std::vector<CSpan> spans = Subtract(SpansInRow(included, top), SpansInRow(excluded, top));
        if (spans == above) {
            for (CRect& rect : std::span(result).last(spans.size()))
                rect.bottom = edges[i];
            continue;
        }
        for (const CSpan& span : spans)
            result.emplace_back(span.left, top, span.right, edges[i]);
        above = std::move(spans);
    }
    return result;
}

class CRegion : public IRegion {
public:
    Cvx::CPtr<IRegion> Clone() const override { return Cvx::MakeObject<CRegion>(*this); }
    bool IsEmpty() const override { return rects.empty(); }
    std::vector<CRect> GetRects() const override { return rects; }
    CRect GetBoundingRect() const override { return Cvx::UnionOfRects(rects); }

    void SetRect(const CRect& rect) override { rects.assign(rect.IsEmpty() ? 0 : 1, rect); }
    void AddRect(const CRect& rect) override {
        rects.push_back(rect);
        rects = MakeBands(rects);
    }
    void ExcludeRect(const CRect& rect) override { rects = MakeBands(rects, {&rect, 1}); }
    void ExcludeRegion(const IRegion& other) override { rects = MakeBands(rects, other.GetRects()); }
    void ClipToRect(const CRect& clip) override {
        for (CRect& rect : rects)
            rect = rect.Intersection(clip);
        rects = MakeBands(rects);
    }
    void Inflate(int dx, int dy) override {
        CVX_ASSERT(dx >= 0 && dy >= 0);
        for (CRect& rect : rects)
            rect = rect.Inflated(dx, dy);
        rects = MakeBands(rects);
    }

private:
    std::vector<CRect> rects;
};

}  // namespace

Cvx::CPtr<IRegion> CreateRegion(const Cvx::CRect& rect) {
    Cvx::CPtr<IRegion> region = Cvx::MakeObject<CRegion>();
    region->SetRect(rect);
    return region;
}

void RegisterRegionClass() {
    Cvx::RegisterClass<CRegion>(RegionClassName);
}

}  // namespace Draveth
