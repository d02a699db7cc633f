/*
 * Derives the threshold levels of a cell from its clusters, edge intervals, labels and histograms,
 * or from the cells beside it. The ways to a normal level are separate functions, and NoLevel
 * tells the caller that one of them found no answer. Only the last function changes the cell: it
 * reads the normal level, which must be set by then, and places the light and dark levels around
 * it.
 */
#include "image/binarize/fit/CellLevels.h"

#include <cstdlib>

namespace Draveth {

namespace {

// The extra level past the upper valley belongs to the cluster because LevelAbove puts thresholds
// there. Where two clusters claim a level, the first in the list wins.
const CCluster* FindClusterAround(const CStripDesc& cell, int level) {
    const auto found = std::ranges::find_if(
        cell.clusters, [&](const CCluster& each) { return each.valleyLo <= level && level <= each.valleyHi + 1; });
    return found == cell.clusters.end() ? nullptr : found;
}

/// Where a threshold goes that lies in an edge interval; NoLevel when it lies in none, or is better left there.
int EscapeNoise(const CStripDesc& cell, int level) {
    const CEdgeInterval* const noise = cell.FindEdgeInterval(level);
    if (!noise)
        return NoLevel;
    const auto findAbove = [&](int limit) {
        return std::ranges::find_if(cell.clusters, [&](const CCluster& each) { return each.lo > limit; });
    };
    const CCluster* next = findAbove(level);
    // Clusters that end before the noise does are no refuge, so the search goes on to the first
    // that reaches its end.
    while (next != cell.clusters.end() && next->hi < noise->end)
        next = findAbove(next->hi);

    // Take a level of 20 in noise that ends at 30. If the next cluster's valley starts at 35, the
    // threshold goes to 30.
    if (next == cell.clusters.end() || noise->end < next->valleyLo)
        return std::min(noise->end, DarkestLevel);
    // Here the noise covers more than the lighter half of the cluster's span up to its mean, so
    // the threshold goes past the cluster altogether.
    if (noise->end > next->mean)
        return next->valleyHi;
    // With a valley from 28, a low end of 32 and a mean of 36, noise that ends at 30 sends the
    // threshold to 32.
    return noise->end < next->lo || FindClusterAround(cell, level) ? next->lo : NoLevel;
}

/// The edge level, or the valley beside it when it lies on a flank of noise or of paper.
int AvoidCluster(const CStripDesc& cell, const CCluster& cluster) {
    const int level = cell.edgeLevel;
    const bool isNoisy = cell.IsNoisy(cluster);
    // Inside the cluster's core there is no usable side to move to, and a lone noisy cluster
    // offers nothing to part it from.
    if ((level >= cluster.lo && level <= cluster.hi) || (isNoisy && cell.clusters.size() == 1))
        return NoLevel;
    if (level < cluster.lo)
        return isNoisy ? cluster.valleyLo : level;
    // The maximum matters for a level one past the valley, which also counts as around the
    // cluster: with a valley end of 18, level 16 moves to 18 but 19 stays.
    return isNoisy || cluster.byShade == GreyLabel::Paper ? std::max(level, cluster.valleyHi) : level;
}

int LevelAbove(const CCluster& cluster) {
    return std::min(cluster.valleyHi + 1, DarkestLevel);
}

/// The gap between a cluster and the one before it goes to the heavier side.
int ThresholdBefore(const CStripDesc& cell, const CCluster* firstInk) {
    // Masses of 300 before and 200 from the first ink on give a balance of 100 and the level above
    // the earlier cluster; 200 against 300 gives the ink's lower valley, as does a tie. The
    // pointer must lie within the cell's own clusters and not be the first, since the one before
    // it is read.
    int balance = 0;
    for (const CCluster& cluster : cell.clusters)
        balance += &cluster < firstInk ? cluster.mass : -cluster.mass;
    return balance <= 0 ? firstInk->valleyLo : LevelAbove(firstInk[-1]);
}

bool HaveLikePeaks(const CCluster& a, const CCluster& b) {
    constexpr int MaxRatio = 3;
    // Heights of 10 and 29 are alike, 10 and 30 are not.
    return a.peakHeight < MaxRatio * b.peakHeight && b.peakHeight < MaxRatio * a.peakHeight;
}

/// Whether the neighbour may lend its level to the cell: each sizeable cluster of the neighbour recurs in the cell,
/// and the clusters that recur on either side are about as high. A cell with nothing measured in it resembles nothing.
bool IsCompatible(const CStripDesc& neighbour, const CStripDesc& cell) {
    if (cell.edgeLevel == NoLevel && !cell.HasLevel() && cell.clusters.empty() && cell.edgeIntervals.empty())
        return false;
    int totalMass = 0;
    for (const CCluster& cluster : neighbour.clusters)
        totalMass += cluster.mass;
    const auto recurs = [&](const CCluster& cluster) {
        const CCluster* const match = cell.FindMatch(cluster);
        // A cluster without a match is forgiven below a sixteenth of the neighbour's mass: 99 of
        // 1600 passes, 100 does not. A neighbour without clusters passes both tests.
        return match ? HaveLikePeaks(cluster, *match) : 16 * int64_t{cluster.mass} < totalMass;
    };
    const auto agrees = [&](const CCluster& cluster) {
        const CCluster* const match = neighbour.FindMatch(cluster);
        return !match || HaveLikePeaks(cluster, *match);
    };
    return std::ranges::all_of(neighbour.clusters, recurs) && std::ranges::all_of(cell.clusters, agrees);
}

}  // namespace

// The flag is true only if the level was moved out of an edge interval. A missing edge level falls
// back to the normal level, but an edge level that AvoidCluster rejects yields NoLevel.
CPlacedThreshold PlaceThreshold(const CStripDesc& cell, ThresholdSource source) {
    int level = source == ThresholdSource::EdgeLevel ? cell.edgeLevel : cell.normalLevel;
    if (level == NoLevel)
        return {cell.normalLevel, false};
    if (source == ThresholdSource::EdgeLevel) {
        if (const CCluster* const cluster = FindClusterAround(cell, level))
            level = AvoidCluster(cell, *cluster);
        if (level == NoLevel)
            return {NoLevel, false};
    }
    const int escaped = EscapeNoise(cell, level);
    return escaped != NoLevel ? CPlacedThreshold{escaped, true} : CPlacedThreshold{level, false};
}

int ThresholdFromLabels(const CStripDesc& cell, bool acceptsOneKind) {
    const auto& clusters = cell.clusters;
    const CCluster* const paper = cell.FindLastPaper(&CCluster::label);
    const CCluster* const ink = cell.FindFirstInk(&CCluster::label);
    // Being adjacent in the list means that no cluster of another kind lies between the last paper
    // and the first ink.
    if (paper && ink == paper + 1)
        return ThresholdBefore(cell, ink);
    if (acceptsOneKind && paper && paper == &clusters.back())
        return LevelAbove(*paper);
    if (acceptsOneKind && ink && ink == &clusters.front())
        return ink->valleyLo;
    // Two clusters without labels are taken as paper and ink in that order, provided that neither
    // is noise.
    if (clusters.size() == 2 && !paper && !ink && !cell.IsNoisy(clusters[0]) && !cell.IsNoisy(clusters[1]))
        return ThresholdBefore(cell, &clusters[1]);
    return NoLevel;
}

int FillFromNeighbours(const CStripDesc& cell, const CStripDesc* left, const CStripDesc* right, bool leftIsOwn) {
    constexpr int FarApart = 8;
    const int leftLevel = left ? left->normalLevel : NoLevel;
    const int rightLevel = right ? right->normalLevel : NoLevel;
    if (leftLevel == NoLevel || rightLevel == NoLevel)
        return leftLevel == NoLevel ? rightLevel : leftLevel;
    if (!IsCompatible(*left, cell))
        return rightLevel;
    // Levels 20 and 27 give 23, while 20 and 28 are too far apart to average and leave the choice
    // to the flag.
    if (IsCompatible(*right, cell) && std::abs(leftLevel - rightLevel) < FarApart)
        return (leftLevel + rightLevel) / 2;
    return leftIsOwn ? leftLevel : rightLevel;
}

int GuessThreshold(const CStripDesc& cell) {
    constexpr int LightestGuess = 12;
    const int strongestEdges = FindPeak(cell.curves.edgeContrast, 0, LevelCount);
    // Halfway between the strongest edges and the darkest ink: 20 and 50 give 35, while 4 and 10
    // would give 7 and are raised to 12.
    return std::max((strongestEdges + FindDarkestInk(cell.curves, DarkestLevel)) / 2, LightestGuess);
}

int RefineThreshold(const CStripDesc& cell) {
    constexpr int DarkestEmptyLevel = 46;
    auto [level, succeeded] = PlaceThreshold(cell, ThresholdSource::NormalLevel);
    if (!succeeded)
        return level;
    // A threshold that left the noise may lie beyond the darkest pixel and find no ink. From 60 it
    // comes back to 52 if that is the darkest level in use, but no further than 46 if that is 40.
    while (level > DarkestEmptyLevel && cell.curves.PixelsFrom(level) == 0)
        --level;
    return level;
}

int FindDarkestInk(const CHistoRow& curves, int level) {
    const CLevelCurve& pixels = curves.levelHist;
    int darkest = level;
    while (darkest > 0 && pixels[darkest] == 0)
        --darkest;
    int peak = level;
    // Climbs from the dark end to the first peak. With counts of 5, 8, 12, 20 and 15 at levels 40
    // down to 36 the peak is 37, but the result is 38, at most two below the darkest level in use.
    // An empty histogram gives 0.
    while (peak > 0 && pixels[peak] <= pixels[peak - 1])
        --peak;
    return std::max(peak, darkest - 2);
}

void PlaceLightAndDark(CStripDesc& cell) {
    const auto& segments = cell.segments;
    // The base of the reverse search is the segment after the last paper, or the first segment if
    // there is no paper. Ink is sought only from there on.
    const CLevelSegment* const afterPaper =
        std::ranges::find(segments.rbegin(), segments.rend(), GreyLabel::Paper, &CLevelSegment::label).base();
    const CLevelSegment* const ink =
        std::ranges::find(afterPaper, segments.end(), GreyLabel::Ink, &CLevelSegment::label);
    const bool hasPaper = afterPaper != segments.begin();
    const bool hasInk = ink != segments.end();

    const int normal = cell.normalLevel;
    int light = hasInk ? ink->start : normal;
    int dark = hasPaper ? afterPaper[-1].end + 1 : std::min(normal, light);
    // If paper ends at 18, ink starts at 35 and the normal level is 25, both variants become 25.
    if (hasPaper && hasInk && ink != afterPaper) {
        // Segments of unknown kind lie between the two, so neither variant strays from the normal level.
        light = std::min(light, normal);
        dark = std::max(dark, normal);
    } else if (!hasPaper && !hasInk && segments.size() == 1) {
        light = segments.front().end;
        dark = segments.front().start;
    }
    cell.darkLevel = std::clamp(dark, 0, DarkestLevel);
    // The dark level is settled first and pushes the others up, so that dark <= normal <= light:
    // paper that ends at 20 lifts a normal level of 15 to 21.
    cell.normalLevel = std::max(normal, cell.darkLevel);
    cell.lightLevel = std::min(std::max(light, cell.normalLevel), DarkestLevel);
}

}  // namespace Draveth
