#pragma once

#include "image/binarize/fit/StripDesc.h"

// How good the outlines are that each threshold gives a cell. Both curves count in 1024ths.

namespace Draveth {

/// The mean step in level across the edges at each threshold, between its outermost rises and where edges abound.
CThresholdCurve MeanContrastCurve(const CStripDesc& cell);
/// High where the edges are strong and steep, and neither too many nor those of specks.
CLevelCurve EdgeQualityCurve(const CStripDesc& cell, const CThresholdCurve& meanContrast);
/// The threshold of the best quality between the cell's paper and its ink; NoLevel when none is good enough.
int FindEdgeLevel(const CStripDesc& cell);

}  // namespace Draveth
