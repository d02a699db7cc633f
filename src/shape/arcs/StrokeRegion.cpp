#include "shape/arcs/StrokeRegion.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "shape/edits/PlacedImage.h"

namespace Draveth {

namespace {

/// Pixels of the largest rectangle a region keeps a table of its columns for.
constexpr int64_t LargestColumnTable = int64_t{1} << 16;

}  // namespace

CPointIndex::CPointIndex(const CSingleContourPart& stretch) {
    stretch.ForEachPoint([&](CImagePoint point, int) { entries.push_back({point.y, point.x, entries.size()}); });
    std::ranges::sort(entries);
}

CPointIndex::CMatch CPointIndex::Nearest(CImagePoint point, int reach) const {
    const CEntry* const middle = std::ranges::lower_bound(entries, point.y, {}, &CEntry::y);
    const auto square = [](int64_t value) { return value * value; };
    const CEntry* nearest = nullptr;
    int64_t least = INT64_MAX;
    // False once the entry's row alone is too far away.
    const auto offer = [&](const CEntry* entry) {
        const int64_t rowDistance = square(entry->y - point.y);
        if (Abs(entry->y - point.y) > reach)
            return false;
        const int64_t distance = rowDistance + square(entry->x - point.x);
        if (Abs(entry->x - point.x) <= reach && (distance < least || (distance == least && entry < nearest))) {
            least = distance;
            nearest = entry;
        }
        return rowDistance <= least;
    };

    for (const CEntry* below = middle; below != entries.end() && offer(below);)
        ++below;
    for (const CEntry* above = middle; above != entries.begin() && offer(above - 1);)
        --above;
    CVX_ASSERT(nearest != nullptr);
    return {nearest->position, static_cast<int>(std::min<int64_t>(least, INT32_MAX)),
            CImagePoint::Make(nearest->x, nearest->y)};
}

CNearestInColumns::CNearestInColumns(const CSingleContourPart& stretch, Cvx::CRect area) : table(area) {
    stretch.ForEachPoint([&](CImagePoint point, int) {
        CVX_ASSERT(area.Contains(Cvx::CPoint{point.x, point.y}));
        pixels.push_back({point.x, point.y, static_cast<int>(pixels.size())});
    });
    // A pixel passed more than once keeps its first position.
    std::ranges::sort(pixels);
    const auto repeats = std::ranges::unique(
        pixels, [](const CPixel& one, const CPixel& two) { return one.x == two.x && one.y == two.y; });
    pixels.erase(repeats.begin(), repeats.end());

    // The table spans only the stretch's own columns, but every row of the area.
    CVX_ASSERT(!pixels.empty());
    table.left = pixels.front().x;
    table.right = pixels.back().x + 1;
    const int height = table.Height();
    nearest.assign(static_cast<size_t>(table.Width()) * height, None);
    const int count = static_cast<int>(pixels.size());
    for (int first = 0, end = 0; first < count; first = end) {
        const int x = pixels[first].x;
        while (end < count && pixels[end].x == x)
            ++end;
        // Down the column each pixel is nearest as far as halfway to the next; of two equally near the upper wins.
        int* const column = &nearest[static_cast<size_t>(x - table.left) * height];
        int from = 0;
        for (int i = first; i < end; ++i) {
            const int to = i + 1 < end ? pixels[i].y + (pixels[i + 1].y - pixels[i].y) / 2 + 1 - table.top : height;
            std::fill(column + from, column + to, i);
            from = to;
        }
    }
}

CPointIndex::CMatch CNearestInColumns::Nearest(CImagePoint point) const {
    const int row = point.y - table.top;
    const int height = table.Height();
    CVX_ASSERT(row >= 0 && row < height);
    const CPixel* best = nullptr;
    int64_t least = INT64_MAX;
    // False once no column farther out can hold a nearer pixel.
    const auto offer = [&](int x) {
        const int64_t columnDistance = int64_t{x - point.x} * (x - point.x);
        if (columnDistance > least)
            return false;
        const int found = nearest[static_cast<size_t>(x - table.left) * height + row];
        if (found == None)
            return true;
        const CPixel& pixel = pixels[found];
        const int64_t rowDistance = pixel.y - point.y;
        const int64_t distance = columnDistance + rowDistance * rowDistance;
        // Of equally near pixels the first in reading order, as the point index takes it.
        if (distance < least || (distance == least && std::pair(pixel.y, pixel.x) < std::pair(best->y, best->x))) {
            least = distance;
            best = &pixel;
        }
        return true;
    };

    // From the point's column, or the nearest that the table holds, outwards to each side.
    const int middle = std::clamp<int>(point.x, table.left, table.right - 1);
    for (int x = middle; x >= table.left && offer(x);)
        --x;
    for (int x = middle + 1; x < table.right && offer(x);)
        ++x;
    CVX_ASSERT(best != nullptr);
    return {best->position, static_cast<int>(std::min<int64_t>(least, INT32_MAX)), CImagePoint::Make(best->x, best->y)};
}

CStrokeRegion::CStrokeRegion(const CSingleContourPart& stretch, const CMultipleContourParts& otherSide) {
    // An undefined stretch has no pixels to measure from, and so no region.
    if (!stretch.HasContour())
        return;
    for (const CSingleContourPart& other : otherSide.Parts())
        AddOtherSide(stretch, other);
    for (const CConnectedContour& other : otherSide.Contours())
        AddOtherSide(stretch, other.AsStretch());
    if (!crossings.empty()) {
        const int margin = TruncateDouble(std::ceil(MaxThickness()));
        bounds = ExclusiveRect(stretch.BoundingRect()).Inflated(margin, margin);
        // Most regions are tested on about as many pixels as their rectangle holds: then a table pays.
        if (int64_t{bounds.Width()} * bounds.Height() <= LargestColumnTable)
            columns.emplace(stretch, bounds);
        else
            index.emplace(stretch);
    }
}

CMultipleContourParts CStrokeRegion::OtherSideOf(const CSingleContourPart& stretch) {
    auto otherSide = CMultipleContourParts::FromContours(stretch.Contour().Children());
    otherSide.MergePart({stretch.LastPixel(), stretch.FirstPixel()});
    return otherSide;
}

void CStrokeRegion::AddOtherSide(const CSingleContourPart& stretch, const CSingleContourPart& other) {
    const CPointIndex otherIndex(other);
    const bool isHole = !other.IsOuterContour();
    CCrossings profile;
    // A search looks no farther than the last match lies, in rows and in columns. Beyond the length table the bound
    // is that match's longer leg alone, so that a nearer pixel off to one side can then be missed.
    std::optional<CImagePoint> lastMatch;
    stretch.ForEachPoint([&](CImagePoint point, int) {
        int reach = INT16_MAX;
        if (lastMatch) {
            const CImageVector way = *lastMatch - point;
            const int legs = Max(Abs(way.dx), Abs(way.dy));
            reach = legs < CVectorTable::Size ? VectorLength(way) : legs;
        }
        const CPointIndex::CMatch match = otherIndex.Nearest(point, reach);
        lastMatch = match.pixel;
        profile.push_back({match.squaredDistance, isHole});
    });
    SmoothSpikes(profile);

    if (crossings.empty())
        crossings = profile;
    for (int i = 0; i < profile.size(); ++i) {
        if (profile[i].squaredLength < crossings[i].squaredLength)
            crossings[i] = profile[i];
    }
}

void CStrokeRegion::SmoothSpikes(CCrossings& profile) {
    for (int i = 1; i + 1 < profile.size(); ++i) {
        const auto [low, high] = std::minmax(profile[i - 1].squaredLength, profile[i + 1].squaredLength);
        profile[i].squaredLength = std::clamp(profile[i].squaredLength, low, high);
    }
}

bool CStrokeRegion::Contains(CImagePoint pixel) const {
    if (!bounds.Contains(Cvx::CPoint{pixel.x, pixel.y}))
        return false;
    const CPointIndex::CMatch nearest = columns ? columns->Nearest(pixel) : index->Nearest(pixel);
    const CCrossing crossing = crossings[nearest.position];
    const int64_t reach = crossing.squaredLength;
    if (nearest.squaredDistance <= reach)
        return true;
    // Without roots: the distance may exceed the reach by one pixel towards a hole, else by a pixel's diagonal.
    const int squaredSlack = crossing.endsAtHole ? 1 : 2;
    // In 64 bits: the excess of a bowl some 300 pixels across is near 10^5, and its square wraps in 32, which would
    // take in pixels in the middle of the bowl.
    const int64_t excess = nearest.squaredDistance - reach - squaredSlack;
    return 4 * squaredSlack * reach >= excess * excess;
}

double CStrokeRegion::Thickness() const {
    // Summed in 64 bits, since one square across an image of 32766 pixels a side comes near 2^31.
    int64_t sum = 0;
    for (const CCrossing& crossing : crossings)
        sum += crossing.squaredLength;
    return std::sqrt(static_cast<double>(sum) / static_cast<double>(std::max<int64_t>(std::ssize(crossings), 1)));
}

double CStrokeRegion::MaxThickness() const {
    int longest = 0;
    for (const CCrossing& crossing : crossings)
        longest = Max(longest, crossing.squaredLength);
    return std::sqrt(longest);
}

}  // namespace Draveth
