#pragma once

#include "image/binarize/fit/StripDesc.h"

// The ways of giving one cell its threshold. Those that return a level give NoLevel when they cannot tell.

namespace Draveth {

/// Where a threshold is placed from: the edge level, which is also moved off the flanks of clusters, or the normal
/// level.
enum class ThresholdSource { EdgeLevel, NormalLevel };

struct CPlacedThreshold {
    int level;
    /// Whether the level was moved out of noise, or found to be clear of it.
    bool succeeded;
};

/// The level of `source`, moved out of the noise that it lies in.
CPlacedThreshold PlaceThreshold(const CStripDesc& cell, ThresholdSource source);
/// The valley between paper and ink. With `acceptsOneKind`, also that beside clusters of only one of the two.
int ThresholdFromLabels(const CStripDesc& cell, bool acceptsOneKind);
/// The level of a neighbour that resembles the cell, or of any. `leftIsOwn`: the left one has not borrowed its level.
int FillFromNeighbours(const CStripDesc& cell, const CStripDesc* left, const CStripDesc* right, bool leftIsOwn);
/// The last resort: halfway between the strongest edges and the darkest pixels.
int GuessThreshold(const CStripDesc& cell);
/// The normal level, moved out of noise.
int RefineThreshold(const CStripDesc& cell);
/// A level at or below `level` that makes ink of the darkest pixels there.
int FindDarkestInk(const CHistoRow& curves, int level);
/// Sets the light and the dark level to the ends of the gap between the segments of paper and of ink.
void PlaceLightAndDark(CStripDesc& cell);

}  // namespace Draveth
