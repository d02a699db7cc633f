/*
 * Gives the cells of a strip their thresholds by trying one kind of evidence after another, and
 * writes the results into the caller's cells. Levels come from edges, then from cluster labels,
 * then from neighbours; the later steps fill only cells without a level, apart from a last guess
 * for the whole strip. Labels are worked out again after each placement, for the next step to
 * read. The variants need a level in every cell and the final corrections read the variants, so
 * the order in Fit matters.
 */
#include "image/binarize/fit/StripThresholdFitter.h"

#include "image/binarize/fit/CellLevels.h"
#include "image/binarize/fit/ClusterLabels.h"
#include "image/binarize/fit/Clusters.h"
#include "image/binarize/fit/EdgeQuality.h"
#include "image/binarize/fit/SegmentChains.h"

namespace Draveth {

namespace {

/// Brings the threshold down to two levels above the nearest pixels.
void Tighten(CStripDesc& cell) {
    int level = cell.normalLevel;
    // The walk over empty levels stops at darkLevel at the latest. From 120 with the nearest
    // pixels at 110 the result is 112; with pixels at 119 the minimum keeps it at 120, not 121.
    while (level > cell.darkLevel && cell.curves.levelHist[level] == 0)
        --level;
    cell.normalLevel = std::min(level + 2, cell.normalLevel);
}

}  // namespace

void CStripThresholdFitter::Fit() {
    CVX_ASSERT(!cells.empty());
    DescribeCells();
    PlaceByEdges();
    PlaceByLabels(false);
    VoteOnChains(cells);
    std::ranges::for_each(cells, LabelBySegments);
    PlaceByLabels(true);
    PlaceByNeighbours();
    PlaceVariants();
    LowerIfNoInk();
    TightenEnds();
    RemoveSpikes();
}

void CStripThresholdFitter::DescribeCells() {
    for (CStripDesc& cell : cells) {
        FindClusters(cell);
        FindEdgeIntervals(cell);
        LabelByShade(cell);
    }
    BuildSegmentChains(cells);
    PropagateShadeLabels(cells);
}

void CStripThresholdFitter::PlaceByEdges() {
    for (CStripDesc& cell : cells) {
        cell.edgeLevel = FindEdgeLevel(cell);
        cell.normalLevel = PlaceThreshold(cell, ThresholdSource::EdgeLevel).level;
    }
    LabelByLevel(cells, &CCluster::byEdges);
    PropagateEdgeLabels(cells);
    // The label from neighbouring edges outranks the one from neighbouring shades; a cluster with
    // neither gets None.
    for (CStripDesc& cell : cells)
        for (CCluster& cluster : cell.clusters)
            cluster.label =
                cluster.byNeighbourEdges != GreyLabel::None ? cluster.byNeighbourEdges : cluster.byNeighbourShades;
}

void CStripThresholdFitter::PlaceByLabels(bool acceptsOneKind) {
    for (CStripDesc& cell : cells)
        if (!cell.HasLevel())
            cell.normalLevel = ThresholdFromLabels(cell, acceptsOneKind);
    LabelByLevel(cells, &CCluster::label);
}

void CStripThresholdFitter::PlaceByNeighbours() {
    bool leftIsOwn = false;
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool isOwn = cells[i].HasLevel();
        if (!isOwn)
            cells[i].normalLevel = FillFromNeighbours(cells[i], i > 0 ? &cells[i - 1] : nullptr,
                                                      i + 1 < cells.size() ? &cells[i + 1] : nullptr, leftIsOwn);
        // The pass runs left to right, so the left neighbour may hold a level filled in a moment
        // ago; the flag tells that from a level it already had.
        leftIsOwn = isOwn;
    }
    if (!cells.front().HasLevel())
        for (CStripDesc& cell : cells)
            cell.normalLevel = GuessThreshold(cell);
    LabelByLevel(cells, &CCluster::label);
}

void CStripThresholdFitter::PlaceVariants() {
    VoteOnChains(cells);
    LabelOutermostChains(cells);
    for (CStripDesc& cell : cells) {
        CVX_ASSERT(cell.HasLevel());
        cell.normalLevel = RefineThreshold(cell);
        PlaceLightAndDark(cell);
    }
}

/// The strip was chosen for its contrast, so there must be ink in it somewhere.
void CStripThresholdFitter::LowerIfNoInk() {
    if (std::ranges::any_of(cells, [](const CStripDesc& cell) { return cell.curves.PixelsFrom(cell.normalLevel) > 0; }))
        return;
    for (CStripDesc& cell : cells) {
        if (cell.edgeIntervals.empty())
            continue;
        cell.normalLevel = FindDarkestInk(cell.curves, cell.normalLevel);
        cell.darkLevel = std::max(cell.darkLevel, cell.normalLevel);
    }
}

void CStripThresholdFitter::TightenEnds() {
    Tighten(cells.front());
    if (cells.size() >= 2)
        Tighten(cells.back());
}

void CStripThresholdFitter::RemoveSpikes() {
    for (const auto level : {&CStripDesc::normalLevel, &CStripDesc::lightLevel, &CStripDesc::darkLevel}) {
        // The left neighbour has already been clamped, so levels of 100, 140, 90, 130 become 100,
        // 100, 100, 130. The end cells lack a second neighbour and stay as they are.
        for (size_t i = 1; i + 1 < cells.size(); ++i) {
            const auto [low, high] = std::minmax(cells[i - 1].*level, cells[i + 1].*level);
            cells[i].*level = std::clamp(cells[i].*level, low, high);
        }
    }
}

}  // namespace Draveth
