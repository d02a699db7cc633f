/*
 * Turns the clusters and noise of neighbouring cells into segments of levels and links these from
 * cell to cell, so that a whole chain can be labelled at once. BuildSegmentChains has to come
 * first. VoteOnChains then lets the clusters behind each chain decide on paper or ink, for which
 * their `label` must be set. LabelOutermostChains takes up cells in which the vote left everything
 * open. Segments point to clusters, even to those of other cells, and links are indices, so
 * neither list may be rearranged while the chains are in use.
 */
#include "image/binarize/fit/SegmentChains.h"

#include <climits>
#include <cstdlib>

namespace Draveth {

namespace {

constexpr int NoLink = CLevelSegment::NoLink;
using SegmentLink = int CLevelSegment::*;

bool OverlapsSeveral(const CStripDesc& cell, CLevelInterval levels) {
    return std::ranges::count_if(cell.segments, [&](CLevelInterval each) { return each.Overlaps(levels); }) > 1;
}

/// The lightest segment that the new one overlaps takes in both it and the others that it overlaps.
void AddSegment(CStripDesc& cell, const CLevelSegment& added) {
    if (added.Length() <= 0)
        return;
    // The segments stay sorted and apart, which both searches rely on. Adding 8 to 15 to the
    // segments 5 to 10 and 14 to 18, ends exclusive, leaves one from 5 to 18. It keeps the cluster
    // of the lightest.
    auto& segments = cell.segments;
    const auto first = std::ranges::find_if(segments, [&](CLevelInterval each) { return each.end > added.start; });
    const auto last = std::find_if(first, segments.end(), [&](CLevelInterval each) { return each.start >= added.end; });
    if (first == last) {
        segments.insert(first, added);
        return;
    }
    first->start = std::min(first->start, added.start);
    first->end = std::max(last[-1].end, added.end);
    segments.erase(first + 1, last);
}

/// A segment loses a level at each end with every cell that it is handed on to. Returns whether `to` gained anything.
bool LendSegments(const CStripDesc& from, CStripDesc& to) {
    bool gained = false;
    for (const CLevelSegment& segment : from.segments) {
        // A segment from 10 to 16 arrives as 11 to 15, then as 12 to 14, and goes no further.
        // Level 0 is not taken off, as nothing lighter lies beyond it.
        const CLevelInterval shrunk{segment.start == 0 ? 0 : segment.start + 1, segment.end - 1};
        // A segment that overlaps several others is not lent, as it would fuse what the receiving
        // cell holds apart.
        if (shrunk.Length() <= 0 || OverlapsSeveral(to, segment) ||
            std::ranges::any_of(to.segments, [&](CLevelInterval each) { return each.Contains(shrunk); }))
            continue;
        AddSegment(to, {shrunk, segment.cluster});
        gained = true;
    }
    return gained;
}

void SpreadSegments(std::span<CStripDesc> cells) {
    // This ends because each gain covers levels that the receiving cell did not cover before, and
    // these are finite.
    for (bool gained = true; gained;) {
        gained = false;
        // The order of both sweeps moves a segment by one cell at a time: the cell that receives
        // it has already lent its own.
        for (size_t i = 1; i < cells.size(); ++i)
            gained |= LendSegments(cells[i], cells[i - 1]);
        for (size_t i = cells.size() - 1; i > 0; --i)
            gained |= LendSegments(cells[i - 1], cells[i]);
    }
}

/// The segment from the same cluster, or else the closest that overlaps.
int FindContinuation(const CLevelSegment& segment, const CStripDesc& neighbour) {
    int best = NoLink;
    int bestDistance = INT_MAX;
    for (int i = 0; i < neighbour.segments.size(); ++i) {
        const CLevelSegment& other = neighbour.segments[i];
        if (segment.cluster && other.cluster == segment.cluster)
            return i;
        // This is twice the distance between the middles: 10 to 16 and 12 to 20 are 6 apart, which
        // is three levels. At equal distances the later, darker segment wins.
        const int distance = std::abs(other.start + other.end - segment.start - segment.end);
        if (other.Overlaps(segment) && distance <= bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void CutOneWayLinks(CStripDesc& cell, SegmentLink forth, CStripDesc& neighbour, SegmentLink back) {
    for (int i = 0; i < cell.segments.size(); ++i) {
        int& link = cell.segments[i].*forth;
        // Two segments may both choose the same neighbour, yet it can answer just one of them.
        // Cutting whatever is not mutual keeps chains from branching.
        if (link != NoLink && neighbour.segments[link].*back != i) {
            neighbour.segments[link].*back = NoLink;
            link = NoLink;
        }
    }
}

void LinkCells(CStripDesc& left, CStripDesc& right) {
    for (CLevelSegment& segment : right.segments)
        segment.left = FindContinuation(segment, left);
    for (CLevelSegment& segment : left.segments)
        segment.right = FindContinuation(segment, right);
    // A cut may leave half of a link that was mutual; the second round takes those.
    for (int round = 0; round < 2; ++round) {
        CutOneWayLinks(right, &CLevelSegment::left, left, &CLevelSegment::right);
        CutOneWayLinks(left, &CLevelSegment::right, right, &CLevelSegment::left);
    }
}

/// Visits the whole chain of a segment, left to right.
template <class Visitor>
void WalkChain(std::span<CStripDesc> cells, size_t cell, int segment, Visitor visit) {
    // The index is read from the current cell before the cell number moves. The outermost cells
    // have no links outwards, which stops both loops at the ends of the row.
    while (cells[cell].segments[segment].left != NoLink)
        segment = cells[cell--].segments[segment].left;
    for (; segment != NoLink; segment = cells[cell++].segments[segment].right)
        visit(cells[cell].segments[segment]);
}

void LabelChain(std::span<CStripDesc> cells, size_t cell, int segment, GreyLabel label) {
    WalkChain(cells, cell, segment, [&](CLevelSegment& link) { link.label = label; });
}

GreyLabel CountVotes(std::span<CStripDesc> cells, size_t cell, int segment) {
    int paper = 0;
    int ink = 0;
    const CCluster* lastVoter = nullptr;
    WalkChain(cells, cell, segment, [&](const CLevelSegment& link) {
        // A cluster lent to several cells appears there in a row and votes once. Segments that
        // stem from noise alone have no vote.
        if (!link.cluster || link.cluster == lastVoter)
            return;
        lastVoter = link.cluster;
        paper += lastVoter->label == GreyLabel::Paper;
        ink += lastVoter->label == GreyLabel::Ink;
    });
    // One side needs more than one and a half times the votes of the other. Three to one decides
    // for paper, while three to two, or no votes at all, leaves the label open.
    return 3 * ink < 2 * paper ? GreyLabel::Paper : 3 * paper < 2 * ink ? GreyLabel::Ink : GreyLabel::None;
}

}  // namespace

void BuildSegmentChains(std::span<CStripDesc> cells) {
    // Clusters go before noise, so that a segment joined from both keeps its cluster and with it a
    // vote.
    for (CStripDesc& cell : cells)
        for (const CCluster& cluster : cell.clusters)
            AddSegment(cell, {cluster.Levels(), &cluster});
    SpreadSegments(cells);
    for (CStripDesc& cell : cells) {
        for (const CEdgeInterval noise : cell.edgeIntervals) {
            // A threshold parts its own level from the next lighter one, so noise at thresholds 10
            // to 12 concerns levels 9 to 12.
            const CLevelInterval levels{noise.start - 1, noise.end};
            if (!OverlapsSeveral(cell, levels))
                AddSegment(cell, {levels});
        }
    }
    SpreadSegments(cells);
    // Linking must come last, since adding or joining segments would shift the indices that the
    // links hold.
    for (size_t i = 1; i < cells.size(); ++i)
        LinkCells(cells[i - 1], cells[i]);
}

void VoteOnChains(std::span<CStripDesc> cells) {
    // Starting only where nothing lies to the left takes each chain once. A chain without a clear
    // majority is set to None, whatever label it had.
    for (size_t cell = 0; cell < cells.size(); ++cell)
        for (int segment = 0; segment < cells[cell].segments.size(); ++segment)
            if (cells[cell].segments[segment].left == NoLink)
                LabelChain(cells, cell, segment, CountVotes(cells, cell, segment));
}

void LabelOutermostChains(std::span<CStripDesc> cells) {
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        const auto& segments = cells[cell].segments;
        // The labels run along the whole chains, so cells further right may no longer be wholly
        // open when their turn comes. Segments between the two outermost stay open.
        if (segments.size() >= 2 &&
            std::ranges::count(segments, GreyLabel::None, &CLevelSegment::label) == segments.size()) {
            LabelChain(cells, cell, 0, GreyLabel::Paper);
            LabelChain(cells, cell, segments.size() - 1, GreyLabel::Ink);
        }
    }
}

}  // namespace Draveth
