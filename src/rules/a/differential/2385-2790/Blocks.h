#pragma once

#include "rules/kit/DiffRun.h"

// Blocks of classifier measures that the rules of these slots push and the kit does not name.

namespace Draveth::Rules {

/// The raster, contour and omnifont distances, then each reading's weights.
inline constexpr CPairBlock RasterContourOmnifontThenEachWeight =
    CPairBlock{RasterDistance, ContourDistance, OmnifontDistance} + EachWeight;
/// The omnifont distance, the pair score, the omnifont difference and the first reading's raster weight.
inline constexpr CPairBlock OmnifontThenOwnRaster = {OmnifontDistance, OmnifontPairScore, OmnifontWeight,
                                                     FirstRasterWeight};
/// The raster and contour distances, then each reading's weights.
inline constexpr CPairBlock RasterContourThenEachWeight = CPairBlock{RasterDistance, ContourDistance} + EachWeight;
/// The raster and omnifont distances, then each reading's omnifont and raster weights.
inline constexpr CPairBlock RasterOmnifontThenEachWeight =
    CPairBlock{RasterDistance, OmnifontDistance} + EachWeightWithoutContour;
/// The raster distance, then the pair score.
inline constexpr CPairBlock RasterDistanceThenScore = {RasterDistance, OmnifontPairScore};
/// The distances, the pair score and each reading's weights but the second's raster weight.
inline constexpr CPairBlock DistancesThenEachWeightButSecondRaster = {
    OmnifontDistance,     ContourDistance,   OmnifontPairScore,  FirstOmnifontWeight,
    SecondOmnifontWeight, FirstRasterWeight, FirstContourWeight, SecondContourWeight};
/// The distances, the pair score and each reading's weights but the first's raster weight.
inline constexpr CPairBlock DistancesThenEachWeightButFirstRaster = {
    OmnifontDistance,     ContourDistance,    OmnifontPairScore,  FirstOmnifontWeight,
    SecondOmnifontWeight, SecondRasterWeight, FirstContourWeight, SecondContourWeight};
/// The raster and contour distances, the pair score, then each reading's raster and contour weights.
inline constexpr CPairBlock RasterContourThenOwnWeights = {RasterDistance,     ContourDistance,    OmnifontPairScore,
                                                           FirstRasterWeight,  SecondRasterWeight, FirstContourWeight,
                                                           SecondContourWeight};

}  // namespace Draveth::Rules
