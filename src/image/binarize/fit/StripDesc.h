#pragma once

#include "image/binarize/LevelCurves.h"
#include "platform/corvix/FastArray.h"

#include <algorithm>

namespace Draveth {

inline constexpr int NoLevel = -1;

enum class GreyLabel : uint8_t { None, Paper, Ink };

/// Levels [start, end).
struct CLevelInterval {
    int start = 0;
    int end = 0;

    int Length() const { return end - start; }
    bool Contains(int level) const { return level >= start && level < end; }
    bool Contains(CLevelInterval other) const { return other.start >= start && other.end <= end; }
    /// Negative when they lie apart.
    int Overlap(CLevelInterval other) const { return std::min(end, other.end) - std::max(start, other.start); }
    bool Overlaps(CLevelInterval other) const { return Overlap(other) > 0; }
};

/// Thresholds that part so many neighbouring pixels that they must run through noise or a screen.
using CEdgeInterval = CLevelInterval;

/// A peak of a cell's histogram of flat pixels: its paper, its ink or a tint.
struct CCluster {
    int lo = 0;  ///< the first level of the core
    int hi = 0;  ///< its last
    int valleyLo = 0;
    int valleyHi = 0;
    int mass = 0;  ///< of the core
    int mean = 0;
    int peakHeight = 0;

    // What the cluster is taken for, in the order in which the evidence comes in.
    GreyLabel byShade = GreyLabel::None;
    GreyLabel byNeighbourShades = GreyLabel::None;
    GreyLabel byEdges = GreyLabel::None;
    GreyLabel byNeighbourEdges = GreyLabel::None;
    GreyLabel label = GreyLabel::None;

    CLevelInterval Levels() const { return {lo - 1, hi}; }
};

using ClusterLabel = GreyLabel CCluster::*;

/// Levels that a threshold should keep out of, since a cluster or noise fills them in this cell or one near it.
struct CLevelSegment : CLevelInterval {
    static constexpr int NoLink = -1;

    /// What it was made from, perhaps in another cell; null for noise.
    const CCluster* cluster = nullptr;
    GreyLabel label = GreyLabel::None;
    // The indexes of the segments that continue it in the neighbouring cells.
    int left = NoLink;
    int right = NoLink;
};

/// One cell of a strip: what was measured, what was found in it, and its threshold levels. Lists run light to dark.
struct CStripDesc {
    int width = 0;
    int height = 0;
    int resolution = 0;
    CHistoRow curves;

    Cvx::CFastArray<CCluster, 4> clusters;
    Cvx::CFastArray<CEdgeInterval, 4> edgeIntervals;
    Cvx::CFastArray<CLevelSegment, 5> segments;

    /// The threshold that gives the best outlines.
    int edgeLevel = NoLevel;
    int normalLevel = NoLevel;
    int lightLevel = NoLevel;
    int darkLevel = NoLevel;

    bool HasLevel() const { return normalLevel != NoLevel; }
    int64_t Area() const { return int64_t{width} * height; }
    /// The edges of this cell at a density given in 77ths of a pixel per pixel and quarter inch, rounded down or up.
    int64_t EdgesAtMost(int density) const;
    int64_t EdgesAtLeast(int density) const;

    // These return null when there is none.
    const CEdgeInterval* FindEdgeInterval(int level) const;
    const CCluster* FindLastPaper(ClusterLabel label) const;
    const CCluster* FindFirstInk(ClusterLabel label) const;
    const CCluster* FindClosest(const CCluster& cluster) const;
    /// The closest cluster, if its mean is within half the width of `cluster`.
    const CCluster* FindMatch(const CCluster& cluster) const;

    /// Whether an edge interval covers the cluster's mean and most of its core.
    bool IsNoisy(const CCluster& cluster) const;
};

}  // namespace Draveth
