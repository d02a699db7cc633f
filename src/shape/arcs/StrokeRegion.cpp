#include "shape/arcs/StrokeRegion.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "shape/edits/PlacedImage.h"

namespace Draveth {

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

CStrokeRegion::CStrokeRegion(const CSingleContourPart& stretch, const CMultipleContourParts& otherSide)
    : index(stretch) {
    for (const CSingleContourPart& other : otherSide.Parts())
        AddOtherSide(stretch, other);
    for (const CConnectedContour& other : otherSide.Contours())
        AddOtherSide(stretch, other.AsStretch());
    if (!crossings.empty()) {
        const int margin = TruncateDouble(std::ceil(MaxThickness()));
        bounds = ExclusiveRect(stretch.BoundingRect()).Inflated(margin, margin);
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
        int reach = INT32_MAX;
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
    const CPointIndex::CMatch nearest = index.Nearest(pixel);
    const CCrossing crossing = crossings[nearest.position];
    const int64_t reach = crossing.squaredLength;
    if (nearest.squaredDistance <= reach)
        return true;
    // Without roots: the distance may exceed the reach by one pixel towards a hole, else by a pixel's diagonal.
    const int squaredSlack = crossing.endsAtHole ? 1 : 2;
    const int64_t excess = nearest.squaredDistance - reach - squaredSlack;
    return 4 * squaredSlack * reach >= excess * excess;
}

double CStrokeRegion::Thickness() const {
    double sum = 0;
    for (const CCrossing& crossing : crossings)
        sum += crossing.squaredLength;
    return std::sqrt(sum / Max(crossings.size(), 1));
}

double CStrokeRegion::MaxThickness() const {
    int longest = 0;
    for (const CCrossing& crossing : crossings)
        longest = Max(longest, crossing.squaredLength);
    return std::sqrt(longest);
}

}  // namespace Draveth
