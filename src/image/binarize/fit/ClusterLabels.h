#pragma once

#include "image/binarize/fit/StripDesc.h"

// The ways of telling which clusters are paper and which are ink.

namespace Draveth {

/// Sets `byShade`: light and common greys are paper, black is ink.
void LabelByShade(CStripDesc& cell);
/// Labels the clusters that lie wholly on one side of their cell's threshold.
void LabelByLevel(std::span<CStripDesc> cells, ClusterLabel label);
/// Gives the clusters the labels of their segments, where those have one.
void LabelBySegments(CStripDesc& cell);

/// Sets `byNeighbourShades`. What the matching clusters of the neighbours say counts before a cluster's own shade.
void PropagateShadeLabels(std::span<CStripDesc> cells);
/// Sets `byNeighbourEdges`. The neighbours only speak for clusters that their own cell's edges leave open.
void PropagateEdgeLabels(std::span<CStripDesc> cells);

}  // namespace Draveth
