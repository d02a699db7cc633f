/*
 * Sorts the clusters of cells into paper and ink and keeps the verdicts in several label fields,
 * so that different ways of judging can stand side by side. A single cell is judged by shade or by
 * its segments, a run of cells by their levels or by what matching clusters next door say. For the
 * latter, CLabelPropagator gathers opinions from one field while the callback handed to Run writes
 * its verdict to another. The field that is read must therefore be filled first:
 * PropagateShadeLabels builds on what LabelByShade has set.
 */
#include "image/binarize/fit/ClusterLabels.h"

namespace Draveth {

namespace {

/// The level after the lightest third of the pixels.
int FindPaperLimit(const CHistoRow& curves) {
    constexpr int MaxPaperLimit = 47;
    const int total = curves.PixelsFrom(0);
    if (total == 0)
        return 0;
    // The limit is exclusive. With 10, 10, 20 and 60 pixels at levels 0 to 3, the sum first
    // reaches a third of 100 at level 2, and the limit is 3.
    int limit = 1;
    for (int sum = curves.levelHist[0]; 3 * int64_t{sum} < total && limit < MaxPaperLimit; ++limit)
        sum += curves.levelHist[limit];
    return limit;
}

/// What the matching clusters of the neighbouring cells say of a cluster.
struct CNeighbourOpinion {
    bool saysPaper = false;
    bool saysInk = false;
    int greatestMass = 0;

    // Paper outranks ink: when one neighbour says paper and the other ink, paper is supported and
    // ink is not.
    bool Supports(GreyLabel label) const { return label == GreyLabel::Paper ? saysPaper : saysInk && !saysPaper; }
};

/// Carries one kind of label from cell to cell: paper first, then ink.
class CLabelPropagator {
public:
    CLabelPropagator(std::span<CStripDesc> cells, ClusterLabel known) : cells(cells), known(known) {}

    /// Calls `decide(cluster, sought label, opinion)` for every cluster, in sweeps to the left and to the right.
    template <class Decide>
    void Run(Decide decide) {
        // During a run `known` changes through LabelLighterThanPaper and FollowPlainNeighbour, and
        // later visits see those changes. Sweeping both ways lets them travel to either side.
        for (const GreyLabel sought : {GreyLabel::Paper, GreyLabel::Ink}) {
            for (size_t i = cells.size(); i-- > 0;)
                Visit(i, sought, decide);
            for (size_t i = 0; i < cells.size(); ++i)
                Visit(i, sought, decide);
        }
    }

private:
    using CNeighbours = Cvx::CFastArray<const CStripDesc*, 2>;

    std::span<CStripDesc> cells;
    ClusterLabel known;

    template <class Decide>
    void Visit(size_t index, GreyLabel sought, Decide decide) {
        CStripDesc& cell = cells[index];
        CNeighbours neighbours;
        if (index + 1 < cells.size())
            neighbours.push_back(&cells[index + 1]);
        if (index > 0)
            neighbours.push_back(&cells[index - 1]);

        for (CCluster& cluster : cell.clusters)
            decide(cluster, sought, Ask(neighbours, cluster));
        LabelLighterThanPaper(cell);
        if (sought == GreyLabel::Ink)
            for (const CStripDesc* neighbour : neighbours)
                FollowPlainNeighbour(cell, *neighbour);
    }

    CNeighbourOpinion Ask(const CNeighbours& neighbours, const CCluster& cluster) const {
        CNeighbourOpinion opinion;
        for (const CStripDesc* neighbour : neighbours) {
            if (const CCluster* const match = neighbour->FindMatch(cluster)) {
                opinion.saysPaper |= match->*known == GreyLabel::Paper;
                opinion.saysInk |= match->*known == GreyLabel::Ink;
                opinion.greatestMass = std::max(opinion.greatestMass, match->mass);
            }
        }
        return opinion;
    }

    // Whatever is lighter than known paper must be paper too, so other labels there are
    // overwritten, ink included. This relies on the clusters being ordered from light to dark.
    void LabelLighterThanPaper(CStripDesc& cell) const {
        if (const CCluster* const paper = cell.FindLastPaper(known))
            for (CCluster* cluster = cell.clusters.begin(); cluster != paper; ++cluster)
                cluster->*known = GreyLabel::Paper;
    }

    /// A neighbour with nothing but white paper and ink is trusted even where the clusters do not match.
    void FollowPlainNeighbour(CStripDesc& cell, const CStripDesc& neighbour) const {
        const auto hasWhiteAndOneMore = [](const CStripDesc& each) {
            return each.clusters.size() == 2 && each.clusters.front().lo == 1;
        };
        // The neighbour must also have exactly two segments, so this has no effect before its
        // segments are built.
        if (!hasWhiteAndOneMore(neighbour) || neighbour.segments.size() != 2 ||
            neighbour.clusters.back().*known != GreyLabel::Ink)
            return;
        if ((cell.clusters.size() == 1 || hasWhiteAndOneMore(cell)) &&
            neighbour.FindClosest(cell.clusters.back())->*known == GreyLabel::Ink)
            cell.clusters.back().*known = GreyLabel::Ink;
    }
};

}  // namespace

void LabelByShade(CStripDesc& cell) {
    constexpr int LightLevels = 12;
    const int paperLimit = FindPaperLimit(cell.curves);
    const bool hasSeveral = cell.clusters.size() >= 2;
    for (CCluster& cluster : cell.clusters) {
        // The darkest of several clusters may be faint ink, so lightness alone does not make it
        // paper. A lone cluster has no such protection.
        const bool isDarkestOfSeveral = hasSeveral && &cluster == &cell.clusters.back();
        if (cluster.hi == DarkestLevel)
            cluster.byShade = GreyLabel::Ink;
        else if ((cluster.mean < LightLevels || cluster.lo < paperLimit) && !isDarkestOfSeveral)
            cluster.byShade = GreyLabel::Paper;
    }
    if (hasSeveral)
        cell.clusters.front().byShade = GreyLabel::Paper;
}

void LabelByLevel(std::span<CStripDesc> cells, ClusterLabel label) {
    for (CStripDesc& cell : cells) {
        if (!cell.HasLevel())
            continue;
        // A threshold makes ink of its own level and of all darker ones. At level 20, a cluster
        // from 20 to 30 is ink, one from 12 to 19 is paper, and one from 15 to 25 keeps the label
        // it had.
        for (CCluster& cluster : cell.clusters) {
            if (cell.normalLevel <= cluster.lo)
                cluster.*label = GreyLabel::Ink;
            else if (cell.normalLevel > cluster.hi)
                cluster.*label = GreyLabel::Paper;
        }
    }
}

void LabelBySegments(CStripDesc& cell) {
    // If several labelled segments overlap a cluster, the last in the list decides. If none does,
    // the cluster keeps its label.
    for (CCluster& cluster : cell.clusters)
        for (const CLevelSegment& segment : cell.segments)
            if (segment.label != GreyLabel::None && segment.Overlaps(cluster.Levels()))
                cluster.label = segment.label;
}

void PropagateShadeLabels(std::span<CStripDesc> cells) {
    CLabelPropagator(cells, &CCluster::byShade).Run([](CCluster& cluster, GreyLabel sought, CNeighbourOpinion opinion) {
        GreyLabel& label = cluster.byNeighbourShades;
        // The first verdict stands, so paper found in the paper sweeps cannot turn into ink later.
        if (label != GreyLabel::None)
            return;
        // The cluster's own shade, which may also be paper, has to wait for the ink sweeps, when
        // the neighbours have had their say on paper. Paper from a neighbour also needs enough
        // mass: against a match of 100, a cluster must have at least 51.
        if (sought == GreyLabel::Ink)
            label = opinion.Supports(sought) ? sought : cluster.byShade;
        else if (opinion.Supports(sought) && 2 * cluster.mass > opinion.greatestMass)
            label = sought;
    });
}

void PropagateEdgeLabels(std::span<CStripDesc> cells) {
    CLabelPropagator(cells, &CCluster::byEdges).Run([](CCluster& cluster, GreyLabel sought, CNeighbourOpinion opinion) {
        GreyLabel& label = cluster.byNeighbourEdges;
        // A label from the cell's own edges replaces one that a neighbour gave in an earlier
        // sweep.
        if (cluster.byEdges != GreyLabel::None)
            label = cluster.byEdges;
        else if (label == GreyLabel::None && opinion.Supports(sought))
            label = sought;
    });
}

}  // namespace Draveth
