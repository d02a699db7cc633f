/*
 * Rates each threshold of a cell by the outlines it would give and picks the best one between
 * paper and ink. FindEdgeLevel takes the mean contrast, smooths it, and passes it to
 * EdgeQualityCurve, which blends it with the total contrast and scales the blend down for too many
 * edges, for specks and for an unusual share of ink. That curve is smoothed too before its highest
 * plateau is sought. The search range comes from `byNeighbourShades`, so those labels must be set
 * beforehand; without them all levels compete.
 */
#include "image/binarize/fit/EdgeQuality.h"

#include "platform/corvix/Rounding.h"
#include "platform/corvix/Settings.h"

namespace Draveth {

namespace {

constinit Cvx::CSetup<bool> FitToSingleCluster{"Draveth\\Binarizer", "FitToSingleCluster", false};

// 64-bit, so that the products below never wrap: a level's contrast sum times 1024 would pass 32 bits from
// 2097152 on, some 8224 pixel pairs at the full difference of 255 in one cell.
constexpr int64_t Full = 1024;
constexpr int64_t Fair = 896;
constexpr int MinQuality = 128;

bool IsAllZero(const CThresholdCurve& curve) {
    return std::ranges::all_of(curve, [](int value) { return value == 0; });
}

/// Text has fewer edges than `low`, and nothing but noise has more than `high`.
struct CEdgeLimits {
    int64_t low;
    int64_t high;

    // A count equal to `low` is like nothing, not even itself. One equal to `high` goes with those
    // below it.
    bool AreAlike(int64_t a, int64_t b) const {
        return a != low && b != low && (a < low) == (b < low) && (a > high) == (b > high);
    }

    // The divisors cannot be zero: the middle branch implies low < high, and the last one a
    // positive `low`. With limits of 80 and 200, 40 edges weigh 1024 - 5 * 1024 / 80 = 960, and
    // 140 edges weigh 443. Numerator and divisor are both negative in the middle branch, so the
    // result is positive.
    int64_t Weight(int edges) const {
        if (edges >= high)
            return edges == high ? Fair : 0;
        if (edges >= low)
            return Cvx::CeilDiv((edges - high) * Fair, Full) * Full / (low - high);
        return Full - edges / 8 * Full / low;
    }
};

/// How much the total and the mean contrast count, from the edges at the peak of each.
struct CShares {
    int64_t total;
    int64_t mean;
};

CShares ShareOut(int64_t edgesOfTotal, int64_t edgesOfMean, const CEdgeLimits& limits) {
    // The shares are divided by their sum later, which must not be zero.
    if (edgesOfTotal == 0 && edgesOfMean == 0)
        return {1, 0};
    if (limits.AreAlike(edgesOfTotal, edgesOfMean))
        return {2 * edgesOfTotal, edgesOfMean};
    // Peaks that differ in kind favour the one with fewer edges. 300 edges at the total's peak and
    // 60 at the mean's give shares of 300 to 240, where like peaks would give 600 to 60.
    return edgesOfTotal < edgesOfMean ? CShares{4 * edgesOfTotal, edgesOfMean} : CShares{edgesOfTotal, 4 * edgesOfMean};
}

/// Ink usually covers between a ninth and two sevenths of a cell.
int64_t BalanceWeight(int64_t below, int64_t above) {
    // Which side is darker does not matter. Of 100 pixels, a split of 20 to 80 gets the full
    // weight, while 10 to 90 and 30 to 70 get the fair one.
    const auto [smaller, greater] = std::minmax(below, above);
    return 8 * smaller <= greater || 5 * smaller >= 2 * greater ? Fair : Full;
}

// The pieces meet without a jump: 960 at 125, 896 at 150, 448 at 275 and 0 from 400 on.
int64_t EulerWeight(int euler) {
    if (euler < 100)
        return Full;
    if (euler < 150)
        return Full - (Full - Fair) * (euler - 100) / 50;
    return euler < 400 ? Fair * (400 - euler) / 250 : 0;
}

/// Moves a threshold towards a cell's only cluster for as long as that adds few pixels and few edges.
int ApproachCluster(const CHistoRow& curves, const CCluster& cluster, int level) {
    if (level >= cluster.lo && level <= cluster.hi)
        return level;
    const bool movesUp = level < cluster.lo;
    int64_t behind = movesUp ? curves.PixelsBelow(level) : curves.PixelsFrom(level);
    // `behind` counts the pixels on the side away from the cluster. The level moves only while
    // they are less than a ninth of the cell.
    if (8 * behind >= curves.PixelsFrom(0) - behind)
        return level;
    const int step = movesUp ? 1 : -1;
    const int goal = movesUp ? cluster.lo : cluster.hi;
    const int64_t pixelLimit = Cvx::CeilDiv(behind * 14, 10);
    const int64_t edgeLimit = Cvx::CeilDiv(curves.edgeCount[level] * int64_t{15}, 10);
    // The limits are tested before each step, so the level may end on the first one that passes
    // them. From 100 pixels and 30 edges, it goes on while there are fewer than 140 and 45. With
    // no pixels behind or no edges, the limit is 0 and the level stays.
    while (level != goal && behind < pixelLimit && curves.edgeCount[level] < edgeLimit) {
        level += step;
        behind += curves.levelHist[level];
    }
    // At the near end of the cluster it steps back by one, to stay outside.
    return level == goal ? goal - step : level;
}

/// The middle of the first highest plateau from `first` to `last`.
int FindBestLevel(const CLevelCurve& quality, int first, int last) {
    if (first > last)
        return NoLevel;
    const int peak = FindPeak(quality, first, last);
    int end = peak;
    while (end < last && quality[end + 1] == quality[peak])
        ++end;
    // A plateau from 20 to 23 gives 21.
    return quality[peak] >= MinQuality ? (peak + end) / 2 : NoLevel;
}

}  // namespace

CThresholdCurve MeanContrastCurve(const CStripDesc& cell) {
    const CThresholdCurve& edges = cell.curves.edgeCount;
    const int64_t fewEdges = cell.EdgesAtLeast(50);
    int first = 0;
    int last = LevelCount;
    // Neither end passes the other, so at least one level remains and the look at a neighbouring
    // level below stays in range.
    const auto narrow = [&](auto skipsFirst, auto skipsLast) {
        while (first < last && skipsFirst(first))
            ++first;
        while (first < last && skipsLast(last))
            --last;
    };
    const auto hasFewEdges = [&](int level) { return edges[level] <= fewEdges; };
    narrow(hasFewEdges, hasFewEdges);

    CThresholdCurve mean{};
    for (int level = first; level <= last; ++level)
        if (edges[level] != 0)
            mean[level] = static_cast<int>(cell.curves.edgeContrast[level] * Full / edges[level]);
    const auto isZero = [&](int level) { return mean[level] == 0; };
    narrow(isZero, isZero);
    // Cuts the ends back to where the curve rises inwards. Of 5, 4, 3, 6, 9, 7, 8, the part 3, 6,
    // 9, 7 remains.
    narrow([&](int level) { return mean[level] >= mean[level + 1]; },
           [&](int level) { return mean[level] >= mean[level - 1]; });

    // A fresh curve leaves zeros outside the range that was kept. If the range shrank to a single
    // level, all of it is zero.
    CThresholdCurve result{};
    if (first < last)
        std::copy(&mean[first], &mean[last] + 1, &result[first]);
    return result;
}

CLevelCurve EdgeQualityCurve(const CStripDesc& cell, const CThresholdCurve& meanContrast) {
    const CHistoRow& curves = cell.curves;
    CLevelCurve quality;
    // Without edges there is nothing to tell the thresholds apart, so all get the full quality.
    quality.fill(Full);
    if (IsAllZero(curves.edgeCount))
        return quality;

    const CEdgeLimits limits{cell.EdgesAtLeast(1200), cell.EdgesAtLeast(3000)};
    const int totalPeak = FindPeak(curves.edgeContrast, 0, LevelCount);
    const int meanPeak = FindPeak(meanContrast, 0, LevelCount);
    const CShares shares = ShareOut(curves.edgeCount[totalPeak], curves.edgeCount[meanPeak], limits);
    // Each contrast is measured against its own peak, so the two are comparable, and the strength
    // reaches 1024 at most, where both peak together.
    const auto weigh = [&](int64_t share, int value, int peak) {
        return peak == 0 ? 0 : share * value * Full / ((shares.total + shares.mean) * peak);
    };

    const int pixels = curves.PixelsFrom(0);
    // `below` holds the pixels lighter than `level`; it must grow after the body, since a
    // threshold's own level is on the ink side.
    for (int level = 0, below = 0; level < LevelCount; below += curves.levelHist[level++]) {
        const int64_t strength = weigh(shares.total, curves.edgeContrast[level], curves.edgeContrast[totalPeak]) +
                                 weigh(shares.mean, meanContrast[level], meanContrast[meanPeak]);
        const int64_t cleanness = limits.Weight(curves.edgeCount[level]) * EulerWeight(curves.eulerCurve[level]) / Full;
        const int64_t weight = cleanness * BalanceWeight(below, pixels - below) / Full;
        quality[level] = static_cast<int>(Cvx::CeilDiv(strength * weight, Full));
    }
    return quality;
}

int FindEdgeLevel(const CStripDesc& cell) {
    // Cells narrower than two thirds of the usual width are not judged. At a usual width of 75, 50
    // is enough and 49 is not.
    if (IsAllZero(cell.curves.edgeContrast) || 3 * int64_t{cell.width} < 2 * int64_t{GetCellWidth(cell.resolution)})
        return NoLevel;
    CThresholdCurve meanContrast = MeanContrastCurve(cell);
    SmoothCurve(meanContrast);
    CLevelCurve quality = EdgeQualityCurve(cell, meanContrast);
    SmoothCurve(quality);

    int first = 0;
    // A noisy cluster is avoided as far as its valley rather than just its core. Should the two
    // bounds cross, FindBestLevel gives NoLevel.
    if (const CCluster* const paper = cell.FindLastPaper(&CCluster::byNeighbourShades))
        first = cell.IsNoisy(*paper) ? paper->valleyHi : paper->hi;
    int last = DarkestLevel;
    if (const CCluster* const ink = cell.FindFirstInk(&CCluster::byNeighbourShades))
        last = cell.IsNoisy(*ink) ? ink->valleyLo : ink->lo;
    const int level = FindBestLevel(quality, first, last);
    if (level != NoLevel && cell.clusters.size() == 1 && FitToSingleCluster.Get())
        return ApproachCluster(cell.curves, cell.clusters.front(), level);
    return level;
}

}  // namespace Draveth
