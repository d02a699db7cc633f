#include "image/texture/TextureRectCalculator.h"

#include "image/measure/IntHistogram.h"

namespace Draveth {

namespace {

/// How much texture there is in each column, or each row, of a rectangle.
class CTextureProfile {
public:
    CTextureProfile(int low, int high, int trimDepth) : bins(low, high), depth(trimDepth), minGap(trimDepth / 8) {}

    /// Counts twice over [start, end), and once over as much again on either side.
    void Add(int start, int end) {
        const int length = end - start;
        Step(start - length, 1);
        Step(start, 1);
        Step(end, -1);
        Step(end + length, -1);
    }

    /// Ends the adding. Returns the first and the last position of the texture, without the outliers that a gap parts
    /// from the rest.
    std::pair<int, int> Trim(bool ignoresSparseBins) {
        const int low = bins.Low();
        const int high = bins.High();
        bins.Accumulate(low, high);
        const int total = bins.Sum(low, high);
        maxDropped = total / 8;
        if (maxDropped == 0)
            return {low, high};
        floor = ignoresSparseBins ? total / (6 * (high - low)) : 0;
        const int end = TrimEnd();
        const int first = bins.FindAbove(TrimStart(), end, floor);
        const int last = bins.FindAboveBackward(first, end, floor);
        return first < last ? std::pair(first, last) : std::pair(low, high);
    }

private:
    CIntHistogram bins;
    int depth;
    int minGap;
    int floor = 0;  ///< a bin no higher than this is empty
    int maxDropped = 0;

    void Step(int position, int change) { bins[std::clamp(position, bins.Low(), bins.High())] += change; }

    int TrimStart() const {
        const int limit = bins.Low() + depth;
        int start = bins.FindAbove(bins.Low(), limit, floor);
        for (int block = start, dropped = 0; block < limit;) {
            const int gap = bins.FindBelow(block, limit, floor + 1);
            const int next = bins.FindAbove(gap, limit, floor);
            dropped += bins.Sum(block, next);
            if (dropped >= maxDropped)
                break;
            if (next - gap >= minGap)
                start = next;
            block = next;
        }
        return start;
    }

    /// More cautious than TrimStart: every step counts again all that has been passed.
    int TrimEnd() const {
        const int limit = bins.High() - depth;
        const int outermost = bins.FindAboveBackward(limit, bins.High(), floor);
        int end = outermost;
        for (int block = end, dropped = 0; block > limit;) {
            const int gap = bins.FindBelowBackward(limit, block, floor + 1);
            block = bins.FindAboveBackward(limit, gap, floor);
            dropped += bins.Sum(block, outermost);
            if (dropped >= maxDropped)
                break;
            if (gap - block >= minGap)
                end = block;
        }
        return end;
    }
};

/// Counts, by their rows, the short runs that end before the right edge.
void AddShortRuns(CTextureProfile& profile, const CRLEImage& area, int firstRow) {
    constexpr int ShortRunLength = 3;
    area.ForEachRun([&](int y, CRun run) {
        if (run.Length() <= ShortRunLength && run.end < area.Width())
            profile.Add(firstRow + y, firstRow + y + 1);
    });
}

}  // namespace

void RefineTextureRect(const CRLEImage& image, CTextureRect& texture, int trimDepth) {
    Cvx::CRect& rect = texture.rect;
    CTextureProfile columns(rect.left, rect.right, trimDepth);
    CTextureProfile rows(rect.top, rect.bottom, trimDepth);
    if (texture.IsDotted()) {
        for (const CSimpleConnArea& object : FindConnectedObjects(image, rect, ConnectivityOf(texture.kind))) {
            if (object.IsWithin(texture.maxWeight, texture.maxSize)) {
                columns.Add(object.left, object.right);
                rows.Add(object.top, object.bottom);
            }
        }
    } else {
        const CRLEImage area = image.CutRect(rect);
        AddShortRuns(rows, area, rect.top);
        AddShortRuns(columns, area.Transpose(), rect.left);
    }
    const auto [left, right] = columns.Trim(!texture.IsDotted());
    const auto [top, bottom] = rows.Trim(!texture.IsDotted());
    rect = {left, top, right, bottom};
}

}  // namespace Draveth
