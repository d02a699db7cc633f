#pragma once

#include "rules/kit/PairBlock.h"

// The orders of classifier measures that recur among these rules, some of them all that a rule says.

namespace Draveth::Rules {

/// The omnifont and contour distances, then the pair score and the omnifont and contour weights: all that slot 2318
/// says, and many other slots of both modules with it.
inline constexpr CPairBlock DistancesThenWeightsWithoutRaster = WithoutRaster(Distances) + WithoutRaster(Weights);
/// The raster and contour distances, then the pair score: all that slot 2355 says, and other slots of both modules
/// with it.
inline constexpr CPairBlock RasterAndContourDistancesThenScore = {RasterDistance, ContourDistance, OmnifontPairScore};
/// The pair score, the omnifont and raster weights, then the omnifont and raster distances.
inline constexpr CPairBlock ScoreWeightsDistancesWithoutContour = WithoutContour(Weights) + WithoutContour(Distances);
/// The pair score, the omnifont and raster weights, the raster and omnifont distances.
inline constexpr CPairBlock ScoreWeightsRasterOmnifont = {OmnifontPairScore, OmnifontWeight, RasterWeight,
                                                          RasterDistance, OmnifontDistance};
/// The weights with the second reading's own raster weight, then the omnifont and contour distances.
inline constexpr CPairBlock SecondRasterThenDistances = SecondRasterWeights + WithoutRaster(Distances);

}  // namespace Draveth::Rules
