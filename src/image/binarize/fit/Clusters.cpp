/*
 * Reads the curves of one cell and reduces them to a few clusters of grey levels and a few
 * intervals of noisy thresholds. For clusters, the flattened histogram is cut at its valleys,
 * peaks with a shallow dip between them are joined again, and light ones are dropped. For
 * intervals, thresholds with too many edges or specks are gathered into runs. Both results are
 * appended to the cell's lists in order of level, and KeepGreatest then trims them without
 * disturbing that order.
 */
#include "image/binarize/fit/Clusters.h"

#include <numeric>

namespace Draveth {

namespace {

constexpr int MaxPerCell = 4;

using CClusterList = Cvx::CFastArray<CCluster, LevelCount / 2>;

/// The peak between two valleys. Its core is what rises more than a quarter of the way from either valley to the top.
CCluster MakeCluster(const CLevelCurve& flat, int valleyLo, int valleyHi) {
    const int peak = FindPeak(flat, valleyLo, valleyHi);
    // With a valley of 10 and a peak of 50, the core is what lies above 10 + 40 / 4 = 20. Each
    // side is measured against its own valley.
    const auto isCore = [&](int level, int valley) {
        return flat[level] > flat[valley] + (flat[peak] - flat[valley]) / 4;
    };
    int lo = valleyLo;
    while (lo < peak && !isCore(lo, valleyLo))
        ++lo;
    int hi = valleyHi;
    while (peak != valleyHi && hi >= peak && !isCore(hi, valleyHi))
        --hi;
    // On a flat stretch nothing rises above the valleys and the two ends pass each other; the
    // whole range then serves as the core.
    if (lo > hi) {
        lo = valleyLo;
        hi = valleyHi;
    }

    CCluster cluster{.lo = lo, .hi = hi, .valleyLo = valleyLo, .valleyHi = valleyHi};
    int64_t moment = 0;
    for (int level = lo; level <= hi; ++level) {
        cluster.mass += flat[level];
        cluster.peakHeight = std::max(cluster.peakHeight, flat[level]);
        moment += int64_t{level} * flat[level];
    }
    // Rounded to the nearest level. A cluster without mass takes its middle, which avoids a
    // division by zero.
    cluster.mean = cluster.mass == 0 ? (lo + hi) / 2 : static_cast<int>((moment + cluster.mass / 2) / cluster.mass);
    return cluster;
}

CClusterList SplitAtValleys(const CLevelCurve& flat) {
    CClusterList clusters;
    int valley = 0;
    for (int level = 1; level <= DarkestLevel; ++level) {
        // A valley is no higher than either neighbour, and the darkest level ends the last peak at
        // any height.
        if (level < DarkestLevel && flat[level] > std::min(flat[level - 1], flat[level + 1]))
            continue;
        // Along a flat floor the valley just moves on. Heights of 5, 8, 3, 3, 7 give a cluster
        // from 0 to 2, and the next one starts from valley 3.
        if (level > valley + 1)
            clusters.push_back(MakeCluster(flat, valley, level));
        valley = level;
    }
    return clusters;
}

/// Joins the peaks that only a shallow dip parts.
void MergeClusters(CClusterList& clusters, const CLevelCurve& flat) {
    // Going from dark to light lets a joined cluster be joined again with the next lighter one.
    for (int i = clusters.size() - 1; i > 0; --i) {
        const CCluster lighter = clusters[i - 1];
        const CCluster darker = clusters[i];
        const int top = std::min(lighter.peakHeight, darker.peakHeight);
        const int flank = std::max(flat[darker.hi], flat[lighter.lo]);
        // The dip must be less than a third of the height above the flank. With a top of 90 and a
        // flank of 30, the lighter core has to end above 70.
        if (darker.lo - lighter.hi < 3 && (top - flank) / 3 > top - flat[lighter.hi]) {
            clusters[i - 1] = MakeCluster(flat, lighter.lo, darker.hi);
            clusters.erase(&clusters[i]);
        }
    }
}

/// Its mass without the floor that it stands on.
int OwnMass(const CCluster& cluster, const CLevelCurve& flat) {
    if (cluster.valleyLo == 0 || cluster.valleyHi == DarkestLevel)
        return cluster.mass;
    const int levels = std::min(cluster.hi + 1, DarkestLevel) - std::max(cluster.lo - 1, 0) + 1;
    return cluster.mass - levels * std::min(flat[cluster.valleyLo], flat[cluster.valleyHi]);
}

template <class List, class Measure>
void KeepGreatest(List& list, Measure measure) {
    // Among equals the first, which is the lightest, goes.
    while (list.size() > MaxPerCell)
        list.erase(std::ranges::min_element(list, {}, measure));
}

}  // namespace

void FindClusters(CStripDesc& cell) {
    const CLevelCurve& flat = cell.curves.flatHist;
    // A cell whose flattened histogram holds less than about a tenth of its area gets no clusters.
    // An area of 40000 asks for 4000.
    const int minMass = std::accumulate(flat.begin(), flat.end(), 0) / 40;
    if (minMass < cell.Area() / 400)
        return;
    CClusterList found = SplitAtValleys(flat);
    MergeClusters(found, flat);
    for (const CCluster& cluster : found)
        if (cluster.lo != cluster.hi && OwnMass(cluster, flat) >= minMass)
            cell.clusters.push_back(cluster);
    KeepGreatest(cell.clusters, &CCluster::mass);
}

void FindEdgeIntervals(CStripDesc& cell) {
    constexpr int MaxGap = 4;
    constexpr int SpecksPerSquareQuarterInch = 200;
    const int64_t manyEdges = cell.EdgesAtMost(2500);
    const int64_t someEdges = cell.EdgesAtMost(1000);
    // An inch squared holds 16 such squares. A cell of 75 by 75 pixels at 300 dpi is just one of
    // them, so its limit is 200.
    const int64_t manySpecks = SpecksPerSquareQuarterInch * 16 * cell.Area() / cell.resolution / cell.resolution;
    const auto isNoise = [&](int level) {
        const int edges = cell.curves.edgeCount[level];
        return edges > manyEdges || (cell.curves.eulerCurve[level] > manySpecks && edges > someEdges);
    };

    auto& intervals = cell.edgeIntervals;
    // Threshold 64 parts no pair and smoothing zeroes it anyway, so no run can still be open past the last level.
    for (int level = 0; level < LevelCount; ++level) {
        if (!isNoise(level))
            continue;
        // Up to four quiet levels are bridged. After an interval whose exclusive end is 10, noise
        // at 14 still extends it, while noise at 15 opens a new one.
        if (intervals.empty() || level > intervals.back().end + MaxGap)
            intervals.push_back({level, level});
        intervals.back().end = level + 1;
    }
    // This comes after the bridging, so that a lone noisy level near others still counts as part
    // of their interval.
    intervals.erase(std::remove_if(intervals.begin(), intervals.end(), [](auto each) { return each.Length() == 1; }),
                    intervals.end());
    KeepGreatest(intervals, &CEdgeInterval::Length);
}

}  // namespace Draveth
