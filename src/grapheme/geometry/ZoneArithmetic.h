#pragma once

#include <algorithm>

#include "grapheme/translation/TranslationGeometry.h"

// Interval arithmetic on geometry zones. GeometryCache.h remembers the results.
namespace Draveth {

/// A linear map of zones: each row gives one range of the result as a weighted sum of the source's ranges.
struct CZoneModifier {
    CGeometryZone rows[CGeometryZone::RangeCount];
};

/// Unrolled in place, since the modifiers are constants and mostly zeros.
[[gnu::always_inline]] constexpr CGeometryZone CombineGeometry(const CGeometryZone& zone,
                                                               const CZoneModifier& modifier) {
    CGeometryZone result{};
#pragma GCC unroll 3
    for (int row = 0; row < CGeometryZone::RangeCount; row++) {
#pragma GCC unroll 3
        for (int i = 0; i < CGeometryZone::RangeCount; i++) {
            // A negative factor turns the range round.
            const CZoneRange &factor = zone.ranges[i], &range = modifier.rows[row].ranges[i];
            result.ranges[row].low += factor.low * (factor.low > 0 ? range.low : range.high) / 100;
            result.ranges[row].high += factor.high * (factor.high > 0 ? range.high : range.low) / 100;
        }
    }
    return result;
}

/// Where an edge in zone `a` may lie relative to one in zone `b`.
constexpr CGeometryZone SubtractGeometry(const CGeometryZone& a, const CGeometryZone& b) {
    CGeometryZone result{};
    for (int i = 0; i < CGeometryZone::RangeCount; i++)
        result.ranges[i] = {a.ranges[i].low - b.ranges[i].high, a.ranges[i].high - b.ranges[i].low};
    return result;
}

/// `weight` for each pixel by which a measured value lies outside the zone, beyond a tolerance of a tenth of the
/// letter height and at least a pixel or two.
constexpr int GetGeometryPenalty(const CGeometryZone& zone, int value, int letterHeight, int weight) {
    const int tolerance = std::max(10 * letterHeight, letterHeight >= 10 ? 200 : 100);
    const int above = 100 * value - zone.InLetterHeights().high * letterHeight - tolerance;
    const int below = zone.InLetterHeights().low * letterHeight - tolerance - 100 * value;
    return (above > 0 ? above : std::max(below, 0)) * weight / 100;
}

}  // namespace Draveth
