/*
 * Answers questions about one measured cell: how many edges a density stands for, and which edge
 * interval or cluster fits a level, a label or another cluster. The searches return pointers into
 * the cell's own arrays, so a result is good only while those arrays stay unchanged.
 */
#include "image/binarize/fit/StripDesc.h"

#include "platform/corvix/Rounding.h"

#include <cstdlib>

namespace Draveth {

namespace {

constexpr int64_t DensityUnit = 77;
constexpr int64_t QuartersPerInch = 4;

}  // namespace

int64_t CStripDesc::EdgesAtMost(int density) const {
    return density * QuartersPerInch * Area() / (DensityUnit * resolution);
}

int64_t CStripDesc::EdgesAtLeast(int density) const {
    // With an area of 1000 at resolution 300, a density of 77 is 13.3 edges: 14 here, 13 in
    // EdgesAtMost.
    return Cvx::CeilDiv(density * QuartersPerInch * Area(), DensityUnit * resolution);
}

const CEdgeInterval* CStripDesc::FindEdgeInterval(int level) const {
    const auto found = std::ranges::find_if(edgeIntervals, [&](CEdgeInterval each) { return each.Contains(level); });
    return found == edgeIntervals.end() ? nullptr : found;
}

const CCluster* CStripDesc::FindLastPaper(ClusterLabel label) const {
    // Searching backwards through a list that runs light to dark finds the darkest paper.
    const auto found = std::ranges::find(clusters.rbegin(), clusters.rend(), GreyLabel::Paper, label);
    return found == clusters.rend() ? nullptr : &*found;
}

const CCluster* CStripDesc::FindFirstInk(ClusterLabel label) const {
    const auto found = std::ranges::find(clusters, GreyLabel::Ink, label);
    return found == clusters.end() ? nullptr : found;
}

const CCluster* CStripDesc::FindClosest(const CCluster& cluster) const {
    const auto distance = [&](const CCluster& other) { return std::abs(other.mean - cluster.mean); };
    return clusters.empty() ? nullptr : std::ranges::min_element(clusters, {}, distance);
}

const CCluster* CStripDesc::FindMatch(const CCluster& cluster) const {
    const CCluster* const closest = FindClosest(cluster);
    // A width of 10 accepts means up to 4 apart, since 5 gives 10 < 10; a width of 0 matches
    // nothing, not even an equal mean.
    return closest && 2 * std::abs(closest->mean - cluster.mean) < cluster.hi - cluster.lo ? closest : nullptr;
}

bool CStripDesc::IsNoisy(const CCluster& cluster) const {
    const CEdgeInterval* const noise = FindEdgeInterval(cluster.mean);
    return noise && 2 * noise->Overlap({cluster.lo, cluster.hi}) > cluster.hi - cluster.lo;
}

}  // namespace Draveth
