/*
 * Groups texture cells into rectangular regions by joining rectangles that border each other,
 * until no more can be joined. GroupCells sorts the cells into a fine and a coarse family, each
 * with sure regions and weaker candidates, and MergeTextureRegions grows the regions of one family
 * at a time. A merge takes records out of a list, sums them into one and puts the result back in
 * order of top and left. That order must hold throughout, as the insertions search by it and the
 * removal of contained records stops early by it. A candidate that no region takes in is dropped.
 */
#include "image/texture/TextureRegions.h"

namespace Draveth {

namespace {

/// Neighbours share at least this much of a side, and reach no further than this much beyond it.
struct CShare {
    int numerator;
    int denominator;

    // Multiplied out so that no division rounds, and an exact share counts as reached. For 3/5 of
    // a side of 72, a part of 44 is enough (220 >= 216) and one of 43 is not (215).
    bool IsReachedBy(int part, int whole) const { return part * denominator >= whole * numerator; }
};

CShare WithinShare(const CRegionMergeParams& params) {
    return {params.withinNumerator, params.withinDenominator};
}

CShare AcrossShare(const CRegionMergeParams& params) {
    return {params.acrossNumerator, params.acrossDenominator};
}

enum class Side { Left, Right, Top, Bottom };

/// The rectangle mirrored or turned so that the side is its left one.
Cvx::CRect TurnToLeft(const Cvx::CRect& rect, Side side) {
    // Swapping x and y makes the top side the left one and the bottom side the right one, so one
    // mirroring below serves both Right and Bottom.
    const bool isLevel = side == Side::Top || side == Side::Bottom;
    const Cvx::CRect r = isLevel ? Cvx::CRect(rect.top, rect.left, rect.bottom, rect.right) : rect;
    // Negated edges also trade places, to keep left below right: a bottom edge at 50 becomes a
    // left edge at -50. The results are only good for comparison with rectangles turned to the
    // same side.
    return side == Side::Left || side == Side::Top ? r : Cvx::CRect(-r.right, r.top, -r.left, r.bottom);
}

/// The length along which `other` touches that side of `rect`.
int CommonBorder(const Cvx::CRect& rect, Side side, const Cvx::CRect& other) {
    const Cvx::CRect a = TurnToLeft(rect, side);
    const Cvx::CRect b = TurnToLeft(other, side);
    // The edges must coincide exactly, so rectangles that overlap or leave a gap are no
    // neighbours. Those that meet only at a corner share a length of 0, which also counts as no
    // border.
    return b.right == a.left ? std::max(std::min(a.bottom, b.bottom) - std::max(a.top, b.top), 0) : 0;
}

/// Moves the records that border that side of `region` from `source` to `target`, when they cover enough of it
/// without reaching too far beyond it.
bool CollectNeighbours(const CTextureCell& region, Side side, CTextureRegions& source, CTextureRegions& target,
                       CShare share) {
    int covered = 0;
    int extent = 0;
    for (const CTextureCell& other : source) {
        if (const int common = CommonBorder(region.rect, side, other.rect); common > 0) {
            covered += common;
            // The whole side of the neighbour counts here, with what sticks out past the region.
            extent += TurnToLeft(other.rect, side).Height();
        }
    }
    const int length = TurnToLeft(region.rect, side).Height();
    // Take a region 72 high beside one neighbour 144 high that covers it fully. A share of 1/3
    // accepts it, as 72 * 3 >= 144, but 3/5 refuses it, as 72 * 5 < 144 * 3. Nothing has moved yet
    // at this point, and callers rely on a refusal leaving both lists as they were.
    if (!share.IsReachedBy(covered, length) || !share.IsReachedBy(length, extent))
        return false;
    // Backwards, so that an erasure shifts only records already looked at.
    for (size_t i = source.size(); i-- > 0;) {
        if (CommonBorder(region.rect, side, source[i].rect) > 0) {
            target.push_back(source[i]);
            source.erase(source.begin() + static_cast<ptrdiff_t>(i));
        }
    }
    return true;
}

bool CollectLeftNeighbours(const CTextureCell& region, CTextureRegions& source, CTextureRegions& target, CShare share) {
    return CollectNeighbours(region, Side::Left, source, target, share);
}

bool CollectRightNeighbours(const CTextureCell& region, CTextureRegions& source, CTextureRegions& target,
                            CShare share) {
    return CollectNeighbours(region, Side::Right, source, target, share);
}

bool CollectTopNeighbours(const CTextureCell& region, CTextureRegions& source, CTextureRegions& target, CShare share) {
    return CollectNeighbours(region, Side::Top, source, target, share);
}

bool CollectBottomNeighbours(const CTextureCell& region, CTextureRegions& source, CTextureRegions& target,
                             CShare share) {
    return CollectNeighbours(region, Side::Bottom, source, target, share);
}

// The rectangle grows to enclose all the records, and may thus cover ground that none of them
// held, while the counts are only the sums of the records themselves.
CTextureCell CombineRegions(const CTextureCell& region, const CTextureRegions& first, const CTextureRegions& second) {
    CTextureCell combined = region;
    for (const CTextureRegions* list : {&first, &second})
        for (const CTextureCell& other : *list)
            combined.Absorb(other);
    return combined;
}

/// After every record that does not come later than `region` by top and left.
CTextureRegions::iterator FindRegionInsertPos(CTextureRegions& list, const CTextureCell& region) {
    return std::ranges::upper_bound(list, TopAndLeft(region), {}, TopAndLeft);
}

void SortRegions(CTextureRegions& list) {
    std::ranges::stable_sort(list, {}, TopAndLeft);
}

using CCollector = bool (*)(const CTextureCell&, CTextureRegions&, CTextureRegions&, CShare);

/// Joins the record at `index` with its neighbours in the same list, on the first side and else on the second.
bool MergeWithinList(const CRegionMergeParams& params, size_t index, CTextureRegions& list, CCollector first,
                     CCollector second) {
    const auto at = list.begin() + static_cast<ptrdiff_t>(index);
    // Copied and taken out first, because the collectors erase from this same list and would shift
    // the record or invalidate its iterator.
    const CTextureCell region = *at;
    list.erase(at);
    CTextureRegions firstSide;
    CTextureRegions secondSide;
    // The second side is tried only when the first has refused, so at most one of the two lists is
    // filled and a merge grows the region in one direction.
    if (!first(region, list, firstSide, WithinShare(params)) &&
        !second(region, list, secondSide, WithinShare(params))) {
        // A refusal has moved nothing, so the old index still restores the order.
        list.insert(list.begin() + static_cast<ptrdiff_t>(index), region);
        return false;
    }
    const CTextureCell combined = CombineRegions(region, firstSide, secondSide);
    // The union may start higher or further left than the region did, so its place is searched
    // anew.
    list.insert(FindRegionInsertPos(list, combined), combined);
    return true;
}

/// Joins the record at `index` of `regions` with its neighbours among `others`.
bool MergeAcrossLists(const CRegionMergeParams& params, size_t index, CTextureRegions& regions, CTextureRegions& others,
                      CCollector first, CCollector second) {
    const auto at = regions.begin() + static_cast<ptrdiff_t>(index);
    CTextureRegions firstSide;
    CTextureRegions secondSide;
    // The iterator outlasts the collecting because only `others` loses records; the two lists must
    // therefore be distinct.
    if (!first(*at, others, firstSide, AcrossShare(params)) && !second(*at, others, secondSide, AcrossShare(params)))
        return false;
    const CTextureCell combined = CombineRegions(*at, firstSide, secondSide);
    regions.erase(at);
    regions.insert(FindRegionInsertPos(regions, combined), combined);
    return true;
}

bool MergeHorizontallyWithin(const CRegionMergeParams& params, size_t index, CTextureRegions& list) {
    return MergeWithinList(params, index, list, CollectLeftNeighbours, CollectRightNeighbours);
}

bool MergeVerticallyWithin(const CRegionMergeParams& params, size_t index, CTextureRegions& list) {
    return MergeWithinList(params, index, list, CollectTopNeighbours, CollectBottomNeighbours);
}

bool MergeHorizontallyAcross(const CRegionMergeParams& params, size_t index, CTextureRegions& regions,
                             CTextureRegions& others) {
    return MergeAcrossLists(params, index, regions, others, CollectLeftNeighbours, CollectRightNeighbours);
}

bool MergeVerticallyAcross(const CRegionMergeParams& params, size_t index, CTextureRegions& regions,
                           CTextureRegions& others) {
    return MergeAcrossLists(params, index, regions, others, CollectTopNeighbours, CollectBottomNeighbours);
}

// A square is not tall, so a single full cell tries its left and right sides first.
bool IsTall(const CTextureCell& region) {
    return region.rect.Width() < region.rect.Height();
}

/// The first record that can grows, lengthwise where it can.
bool MergeWithin(const CRegionMergeParams& params, CTextureRegions& regions) {
    // Stops at the first merge, since that reorders the list and may open new merges for records
    // already passed. The caller calls again until nothing merges.
    for (size_t i = 0; i < regions.size(); ++i) {
        const bool merged =
            IsTall(regions[i])
                ? MergeVerticallyWithin(params, i, regions) || MergeHorizontallyWithin(params, i, regions)
                : MergeHorizontallyWithin(params, i, regions) || MergeVerticallyWithin(params, i, regions);
        if (merged)
            return true;
    }
    return false;
}

// Only `regions` grow here. Candidates are used up but never joined with one another.
bool MergeAcross(const CRegionMergeParams& params, CTextureRegions& regions, CTextureRegions& others) {
    for (size_t i = 0; i < regions.size(); ++i) {
        const bool merged = IsTall(regions[i]) ? MergeVerticallyAcross(params, i, regions, others) ||
                                                     MergeHorizontallyAcross(params, i, regions, others)
                                               : MergeHorizontallyAcross(params, i, regions, others) ||
                                                     MergeVerticallyAcross(params, i, regions, others);
        if (merged)
            return true;
    }
    return false;
}

/// Removes the records from `from` on that are empty or lie inside `region`. The list is sorted by top, so none
/// below the region's bottom can.
void RemoveContainedAfter(const Cvx::CRect region, CTextureRegions& list, size_t from) {
    for (size_t j = from; j < list.size() && list[j].rect.top <= region.bottom;) {
        if (list[j].rect.IsEmpty() || region.Contains(list[j].rect))
            list.erase(list.begin() + static_cast<ptrdiff_t>(j));
        else
            ++j;
    }
}

// The counts of a removed region are not added to the one that contains it.
void RemoveContainedRegions(CTextureRegions& regions) {
    for (size_t i = 0; i < regions.size(); ++i)
        RemoveContainedAfter(regions[i].rect, regions, i + 1);
}

void RemoveCandidatesInside(const CTextureRegions& regions, CTextureRegions& candidates) {
    for (const CTextureCell& region : regions)
        RemoveContainedAfter(region.rect, candidates, 0);
}

}  // namespace

void MergeTextureRegions(const CRegionMergeParams& params, CTextureRegions& regions, CTextureRegions& candidates) {
    SortRegions(regions);
    SortRegions(candidates);
    for (;;) {
        while (MergeWithin(params, regions))
            RemoveContainedRegions(regions);
        // Otherwise a candidate already covered by one region could still be joined to another
        // that borders it, and stretch that one over the first.
        RemoveCandidatesInside(regions, candidates);
        // One candidate merge at a time, after which the regions get another chance to join each
        // other, as the grown one may have gained new neighbours. Each merge uses up at least one
        // record, so the loop ends.
        if (!MergeAcross(params, regions, candidates))
            return;
        RemoveContainedRegions(regions);
    }
}

// The smear ink of the cells must be measured beforehand: with both amounts at 0, no cell passes
// as class 0 or 1 and the fine lists stay empty.
CTextureRegions GroupCells(const CTextureRegions& cells) {
    constexpr CRegionMergeParams Params{3, 5, 1, 3};
    CTextureRegions fine;
    CTextureRegions fineCandidates;
    CTextureRegions coarse;
    CTextureRegions coarseCandidates;
    for (const CTextureCell& cell : cells) {
        if (cell.IsClass0Cell()) {
            fine.push_back(cell);
            continue;
        }
        // Such a cell enters both families, here as a fine candidate and below as a coarse region
        // or candidate. Fine and coarse regions may therefore overlap in the result.
        if (cell.IsClass1Cell())
            fineCandidates.push_back(cell);
        (cell.IsSurelyTexture() ? coarse : coarseCandidates).push_back(cell);
    }
    MergeTextureRegions(Params, fine, fineCandidates);
    MergeTextureRegions(Params, coarse, coarseCandidates);
    // The coarse regions come first and the fine ones after, so the joined list as a whole is not
    // in order of top and left.
    coarse.insert(coarse.end(), fine.begin(), fine.end());
    return coarse;
}

}  // namespace Draveth
