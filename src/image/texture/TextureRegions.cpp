#include "image/texture/TextureRegions.h"

#include <array>

namespace Draveth {

namespace {

using CRegions = std::vector<CTextureCell>;

/// How much of a side two rectangles must share to be joined.
struct CShare {
    int numerator;
    int denominator;

    bool IsReachedBy(int part, int whole) const { return part * denominator >= whole * numerator; }
};

constexpr CShare ShareAmongRegions{3, 5};
constexpr CShare ShareWithCandidates{1, 3};

enum class Side { Left, Right, Top, Bottom };

/// The rectangle mirrored or turned so that the side is its left one.
Cvx::CRect TurnToLeft(const Cvx::CRect& rect, Side side) {
    const bool isLevel = side == Side::Top || side == Side::Bottom;
    const Cvx::CRect r = isLevel ? Cvx::CRect(rect.top, rect.left, rect.bottom, rect.right) : rect;
    return side == Side::Left || side == Side::Top ? r : Cvx::CRect(-r.right, r.top, -r.left, r.bottom);
}

/// The length along which `other` touches that side of `rect`.
int CommonBorder(const Cvx::CRect& rect, Side side, const Cvx::CRect& other) {
    const Cvx::CRect a = TurnToLeft(rect, side);
    const Cvx::CRect b = TurnToLeft(other, side);
    return b.right == a.left ? std::max(std::min(a.bottom, b.bottom) - std::max(a.top, b.top), 0) : 0;
}

/// Whether the neighbours on one side cover enough of it without reaching too far beyond it.
bool DoNeighboursFit(const Cvx::CRect& rect, Side side, const CRegions& others, CShare share) {
    int covered = 0;
    int extent = 0;
    for (const CTextureCell& other : others) {
        if (const int common = CommonBorder(rect, side, other.rect); common > 0) {
            covered += common;
            extent += TurnToLeft(other.rect, side).Height();
        }
    }
    const int length = TurnToLeft(rect, side).Height();
    return share.IsReachedBy(covered, length) && share.IsReachedBy(length, extent);
}

void AbsorbNeighbours(CRegions& regions, CRegions::iterator region, Side side, CRegions& others) {
    CTextureCell merged = *region;
    const auto borders = [side, rect = merged.rect](const CTextureCell& other) {
        return CommonBorder(rect, side, other.rect) > 0;
    };
    regions.erase(region);
    for (const CTextureCell& other : others)
        if (borders(other))
            merged.Absorb(other);
    std::erase_if(others, borders);
    regions.insert(std::ranges::upper_bound(regions, TopAndLeft(merged), {}, TopAndLeft), merged);
}

/// The first region that can, grows by its neighbours among `others`, lengthwise if possible. `others` may be the
/// regions themselves.
bool MergeOnce(CRegions& regions, CRegions& others, CShare share) {
    constexpr std::array SidesOfWide{Side::Left, Side::Right, Side::Top, Side::Bottom};
    constexpr std::array SidesOfTall{Side::Top, Side::Bottom, Side::Left, Side::Right};
    for (auto region = regions.begin(); region != regions.end(); ++region) {
        for (const Side side : region->rect.Width() < region->rect.Height() ? SidesOfTall : SidesOfWide) {
            if (DoNeighboursFit(region->rect, side, others, share)) {
                AbsorbNeighbours(regions, region, side, others);
                return true;
            }
        }
    }
    return false;
}

bool Contains(const CTextureCell& outer, const CTextureCell& inner) {
    return outer.rect.Contains(inner.rect);
}

}  // namespace

CRegions MergeTextureRegions(CRegions regions, CRegions candidates) {
    std::ranges::stable_sort(regions, {}, TopAndLeft);
    for (;;) {
        while (MergeOnce(regions, regions, ShareAmongRegions))
            RemoveCovered(regions, Contains);
        for (const CTextureCell& region : regions)
            std::erase_if(candidates, [&](const CTextureCell& candidate) { return Contains(region, candidate); });
        if (!MergeOnce(regions, candidates, ShareWithCandidates))
            return regions;
        RemoveCovered(regions, Contains);
    }
}

CRegions GroupCells(const CRegions& cells) {
    CRegions fine;
    CRegions fineCandidates;
    CRegions coarse;
    CRegions coarseCandidates;
    for (const CTextureCell& cell : cells) {
        if (cell.IsSurelyFine()) {
            fine.push_back(cell);
            continue;
        }
        if (cell.MayBeFine())
            fineCandidates.push_back(cell);
        (cell.IsSurelyTexture() ? coarse : coarseCandidates).push_back(cell);
    }
    CRegions regions = MergeTextureRegions(std::move(coarse), std::move(coarseCandidates));
    for (const CTextureCell& region : MergeTextureRegions(std::move(fine), std::move(fineCandidates)))
        regions.push_back(region);
    return regions;
}

}  // namespace Draveth
