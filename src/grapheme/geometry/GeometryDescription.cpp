#include "grapheme/geometry/GeometryDescription.h"

#include <algorithm>

#include "grapheme/geometry/GeometryCache.h"
#include "platform/corvix/Rounding.h"

namespace Draveth {

namespace {

constexpr int EdgeWeight = 50;
constexpr int BodyEdgeWeight = 25;

constexpr CGeometryZone Nothing{};
constexpr CGeometryZone SameBaseLine = {{{100, 100}, {0, 0}, {0, 0}}};
/// Capitals are 1.3 to 5 times as high as small letters.
constexpr CGeometryZone InLetterHeights = {{{0, 0}, {100, 100}, {130, 500}}};
constexpr CGeometryZone IndexCapitals = {{{0, 0}, {0, 0}, {50, 100}}};

constexpr CZoneModifier OnBaseLine = {{Nothing, InLetterHeights, Nothing}};
constexpr CZoneModifier IndexOpening = {{SameBaseLine, InLetterHeights, Nothing}};
/// An index has its own base line, below or above the line's, and letters of half to full size.
constexpr CZoneModifier LowerIndex = {{SameBaseLine, {{{-50, -20}, {50, 100}, {0, 0}}}, IndexCapitals}};
constexpr CZoneModifier UpperIndex = {{SameBaseLine, {{{50, 100}, {50, 100}, {0, 0}}}, IndexCapitals}};
constexpr CZoneModifier IndexClosing = {{Nothing, {{{0, 0}, {100, 100}, {0, 0}}}, {{{0, 0}, {0, 0}, {100, 100}}}}};

/// The zone in letter heights above the line's base line, for a letter with that mark.
const CGeometryZone& CombineList(const CGeometryZone& zone, IndexMark mark) {
    switch (mark) {
        case IndexMark::None:
            return GetGeometryCacheEntry(zone, OnBaseLine);
        case IndexMark::Lower:
            return GetGeometryCacheEntry(GetGeometryCacheEntry(GetGeometryCacheEntry(zone, IndexOpening), LowerIndex),
                                         IndexClosing);
        case IndexMark::Upper:
            return GetGeometryCacheEntry(GetGeometryCacheEntry(GetGeometryCacheEntry(zone, IndexOpening), UpperIndex),
                                         IndexClosing);
        case IndexMark::Both:
            break;
    }
    // No classifier and no substitution marks a reading both lowered and raised.
    CVX_FAIL();
}

}  // namespace

int CGeometryDescription::LetterCost(const TranslationGeometry& geometry, IndexMark mark,
                                     const CMeasuredGeometry& measured, int letterHeight) {
    const auto cost = [&](const CGeometryZone& zone, int value, int weight) {
        return GetGeometryPenalty(CombineList(zone, mark), value, letterHeight, weight);
    };
    const auto bodyCost = [&](const CGeometryZone& zone, int value) {
        return value == CMeasuredGeometry::Unknown ? 0 : cost(zone, value, BodyEdgeWeight);
    };
    const int top = cost(geometry.top, measured.top, EdgeWeight) + bodyCost(geometry.secondTop, measured.secondTop);
    const int bottom =
        cost(geometry.bottom, measured.bottom, EdgeWeight) + bodyCost(geometry.secondBottom, measured.secondBottom);
    // Half a soft bottom's cost is a quotient that becomes a value, and every such quotient of the word models is
    // rounded half away from zero unless it is said to be truncated, which this one is not: 45 softens to 23. Where
    // these costs truncate, they say so.
    return top + (measured.isBottomFirm ? bottom : std::max(Cvx::RoundDiv(bottom, 2), std::min(bottom, letterHeight)));
}

int CGeometryDescription::PairCost(const TranslationGeometry& geometryA, IndexMark markA, const CMeasuredGeometry& a,
                                   const TranslationGeometry& geometryB, IndexMark markB, const CMeasuredGeometry& b,
                                   int letterHeight) {
    const auto cost = [&](const CGeometryZone& zoneA, const CGeometryZone& zoneB, int difference) {
        // At one position the two share what is uncertain about it, so that cancels out when subtracted first.
        const CGeometryZone& zone = markA == markB
                                        ? CombineList(GetGeometryDifference(zoneA, zoneB), markA)
                                        : GetGeometryDifference(CombineList(zoneA, markA), CombineList(zoneB, markB));
        return GetGeometryPenalty(zone, difference, letterHeight, EdgeWeight);
    };
    return cost(geometryA.top, geometryB.top, b.rect.top - a.rect.top) +
           cost(geometryA.bottom, geometryB.bottom, a.rect.bottom - b.rect.bottom);
}

void CGeometryList::RemoveDuplicates() {
    iterator kept = begin();
    for (const TranslationGeometry* geometry : *this) {
        if (std::find(begin(), kept, geometry) == kept)
            *kept++ = geometry;
    }
    erase(kept, end());
}

bool CGeometryList::AnyTopZoneIs(const CGeometryZone& zone) const {
    return std::ranges::any_of(*this, [&](const TranslationGeometry* g) { return g->top == zone; });
}

bool CGeometryList::AllTopZonesAre(const CGeometryZone& zone) const {
    return std::ranges::all_of(*this, [&](const TranslationGeometry* g) { return g->top == zone; });
}

bool CGeometryList::AllSecondTopZonesAreEither(const CGeometryZone& first, const CGeometryZone& second) const {
    return std::ranges::all_of(
        *this, [&](const TranslationGeometry* g) { return g->secondTop == first || g->secondTop == second; });
}

bool CGeometryList::AllBottomZonesAre(const CGeometryZone& zone) const {
    return std::ranges::all_of(*this, [&](const TranslationGeometry* g) { return g->bottom == zone; });
}

bool CGeometryList::AllSecondBottomZonesAre(const CGeometryZone& zone) const {
    return std::ranges::all_of(*this, [&](const TranslationGeometry* g) { return g->secondBottom == zone; });
}

}  // namespace Draveth
