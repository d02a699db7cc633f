#pragma once

#include <cstdint>
#include <initializer_list>

#include "geometry/RuleCheck.h"

namespace Draveth::Rules {

/// What the classifiers say of a pair of readings. A weight or a distance that names no reading is the first
/// reading's less the second's.
enum class PairMeasure : uint8_t {
    OmnifontPairScore,
    OmnifontWeight,
    RasterWeight,
    ContourWeight,
    OmnifontDistance,
    RasterDistance,
    ContourDistance,
    RasterPairDistance,
    FirstOmnifontWeight,
    SecondOmnifontWeight,
    FirstRasterWeight,
    SecondRasterWeight,
    FirstContourWeight,
    SecondContourWeight,
};
using enum PairMeasure;

/// Pair measures in the order in which they become features. Nearly every differential rule pushes such a block.
class CPairBlock {
public:
    constexpr CPairBlock() = default;
    constexpr CPairBlock(PairMeasure measure) { Append(measure); }
    constexpr CPairBlock(std::initializer_list<PairMeasure> list) {
        for (const PairMeasure measure : list)
            Append(measure);
    }

    constexpr int Count() const { return count; }
    constexpr const PairMeasure* begin() const { return measures; }
    constexpr const PairMeasure* end() const { return measures + count; }

    constexpr void Append(PairMeasure measure) {
        Check(count < Capacity);
        measures[count++] = measure;
    }

private:
    static constexpr int Capacity = 15;

    PairMeasure measures[Capacity] = {};
    uint8_t count = 0;
};

/// One block after the other.
constexpr CPairBlock operator+(CPairBlock first, const CPairBlock& second) {
    for (const PairMeasure measure : second)
        first.Append(measure);
    return first;
}

constexpr CPairBlock WithoutRaster(const CPairBlock& block) {
    CPairBlock rest;
    for (const PairMeasure measure : block) {
        if (measure != RasterWeight && measure != RasterDistance)
            rest.Append(measure);
    }
    return rest;
}

constexpr CPairBlock WithoutContour(const CPairBlock& block) {
    CPairBlock rest;
    for (const PairMeasure measure : block) {
        if (measure != ContourWeight && measure != ContourDistance)
            rest.Append(measure);
    }
    return rest;
}

inline constexpr CPairBlock Weights = {OmnifontPairScore, OmnifontWeight, RasterWeight, ContourWeight};
inline constexpr CPairBlock Distances = {OmnifontDistance, RasterDistance, ContourDistance};
inline constexpr CPairBlock DistancesThenWeights = Distances + Weights;
inline constexpr CPairBlock WeightsThenDistances = Weights + Distances;
/// The distances with the raster one first, and the weight differences without the pair score.
inline constexpr CPairBlock RasterFirstDistances = {RasterDistance, OmnifontDistance, ContourDistance};
inline constexpr CPairBlock WeightDifferences = {OmnifontWeight, RasterWeight, ContourWeight};
inline constexpr CPairBlock RasterFirstThenWeights = RasterFirstDistances + Weights;
/// The pair score, then the distances, then the weight differences.
inline constexpr CPairBlock ScoreDistancesWeights = OmnifontPairScore + Distances + WeightDifferences;

/// With the first reading's own raster weight in place of the difference.
inline constexpr CPairBlock OwnRasterWeights = {OmnifontPairScore, OmnifontWeight, FirstRasterWeight, ContourWeight};
inline constexpr CPairBlock DistancesThenOwnRaster = WithoutRaster(Distances) + OwnRasterWeights;
inline constexpr CPairBlock OwnRasterThenDistances = OwnRasterWeights + WithoutRaster(Distances);
/// With the second reading's own raster weight in place of the difference.
inline constexpr CPairBlock SecondRasterWeights = {OmnifontPairScore, OmnifontWeight, SecondRasterWeight,
                                                   ContourWeight};
inline constexpr CPairBlock DistancesThenSecondRaster = WithoutRaster(Distances) + SecondRasterWeights;
inline constexpr CPairBlock SecondRasterThenDistances = SecondRasterWeights + WithoutRaster(Distances);

/// The distances, then the pair score, and the other way round.
inline constexpr CPairBlock DistancesThenScore = Distances + OmnifontPairScore;
inline constexpr CPairBlock ScoreThenDistances = OmnifontPairScore + Distances;
inline constexpr CPairBlock DistancesThenWeightsWithoutContour = WithoutContour(DistancesThenWeights);
inline constexpr CPairBlock DistancesThenWeightsWithoutRaster = WithoutRaster(DistancesThenWeights);
inline constexpr CPairBlock WeightsThenDistancesWithoutRaster = WithoutRaster(WeightsThenDistances);
/// The omnifont distance, the pair score, and the raster and contour distances.
inline constexpr CPairBlock DistancesAroundPairScore = {OmnifontDistance, OmnifontPairScore, RasterDistance,
                                                        ContourDistance};
/// The pair score, the omnifont and raster differences, then the omnifont and raster distances.
inline constexpr CPairBlock WeightsThenDistancesWithoutContour = WithoutContour(WeightsThenDistances);
/// The raster and contour distances, then the pair score: all that several rules of both modules push.
inline constexpr CPairBlock RasterAndContourDistancesThenScore = {RasterDistance, ContourDistance, OmnifontPairScore};
/// The omnifont and contour distances, then the pair score: a whole rule in each module.
inline constexpr CPairBlock OmnifontAndContourDistancesThenScore = {OmnifontDistance, ContourDistance,
                                                                    OmnifontPairScore};
/// The omnifont and raster distances with the raster pair distance, then the weights.
inline constexpr CPairBlock DistancesPairDistanceThenWeights =
    CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance} + Weights;
/// The raster distance, the pair score and the raster weight.
inline constexpr CPairBlock RasterAndPairScore = {RasterDistance, OmnifontPairScore, RasterWeight};

/// The pair score, then each reading's weights one after the other, classifier by classifier.
inline constexpr CPairBlock EachWeightWithoutContour = {OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight,
                                                        FirstRasterWeight, SecondRasterWeight};
inline constexpr CPairBlock EachWeight = EachWeightWithoutContour + CPairBlock{FirstContourWeight, SecondContourWeight};
inline constexpr CPairBlock DistancesThenEachWeight = Distances + EachWeight;
inline constexpr CPairBlock DistancesThenEachWeightWithoutContour =
    WithoutContour(Distances) + EachWeightWithoutContour;
/// Each reading's omnifont and contour weights, after the distances of those two classifiers.
inline constexpr CPairBlock DistancesThenEachWeightWithoutRaster =
    WithoutRaster(Distances) +
    CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, FirstContourWeight, SecondContourWeight};

/// The weights, then the distances with the raster one first.
inline constexpr CPairBlock WeightsThenRasterFirst = Weights + RasterFirstDistances;

/// The weights, then the omnifont distance twice and the contour distance.
inline constexpr CPairBlock WeightsThenOmnifontTwice =
    Weights + CPairBlock{OmnifontDistance, OmnifontDistance, ContourDistance};

/// The raster and contour distances, then the weights with the first reading's own raster weight.
inline constexpr CPairBlock RasterContourThenOwnRaster = CPairBlock{RasterDistance, ContourDistance} + OwnRasterWeights;

/// The pair score, the omnifont and contour distances, then the omnifont weight difference, the first reading's own
/// raster weight and the contour difference.
inline constexpr CPairBlock ScoreDistancesOwnRaster =
    OmnifontPairScore + WithoutRaster(Distances) + CPairBlock{OmnifontWeight, FirstRasterWeight, ContourWeight};

/// The omnifont and raster distances, then the weights.
inline constexpr CPairBlock OmnifontAndRasterDistancesThenWeights = WithoutContour(Distances) + Weights;

/// The omnifont and contour distances, then the weights.
inline constexpr CPairBlock OmnifontAndContourDistancesThenWeights = WithoutRaster(Distances) + Weights;

/// The pair score, the raster and contour distances, then the weights, which repeat the score.
inline constexpr CPairBlock ScoreRasterAndContourDistancesThenWeights =
    OmnifontPairScore + CPairBlock{RasterDistance, ContourDistance} + Weights;

/// The pair score and the omnifont and raster differences, then the raster and omnifont distances.
inline constexpr CPairBlock WeightsWithoutContourThenRasterFirst =
    WithoutContour(Weights) + CPairBlock{RasterDistance, OmnifontDistance};

/// The pair score and the omnifont and raster weight differences.
inline constexpr CPairBlock WeightsWithoutContour = WithoutContour(Weights);

/// The pair score and the omnifont and contour weight differences.
inline constexpr CPairBlock WeightsWithoutRaster = WithoutRaster(Weights);

/// Each reading's weights, then the distances.
inline constexpr CPairBlock EachWeightThenDistances = EachWeight + Distances;

/// The omnifont distance, the pair score, then each reading's omnifont weight.
inline constexpr CPairBlock OmnifontDistanceScoreEachOmnifont = {OmnifontDistance, OmnifontPairScore,
                                                                 FirstOmnifontWeight, SecondOmnifontWeight};

/// The omnifont and contour distances, the pair score, each reading's omnifont weight, then the contour difference.
inline constexpr CPairBlock OmnifontAndContourDistancesThenEachOmnifont =
    WithoutRaster(Distances) + CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, ContourWeight};

/// The raster and contour distances, the pair score, then the raster and contour weight differences.
inline constexpr CPairBlock RasterAndContourDistancesThenTheirWeights = {
    RasterDistance, ContourDistance, OmnifontPairScore, RasterWeight, ContourWeight};

/// The omnifont and raster distances, then the weights with the first reading's own raster weight.
inline constexpr CPairBlock OmnifontAndRasterDistancesThenOwnRaster = WithoutContour(Distances) + OwnRasterWeights;

/// The weights, then the omnifont and raster distances.
inline constexpr CPairBlock WeightsThenOmnifontAndRasterDistances = Weights + WithoutContour(Distances);

/// The omnifont distance, the raster distance twice, then the weights.
inline constexpr CPairBlock RasterDistanceTwiceThenWeights =
    CPairBlock{OmnifontDistance, RasterDistance, RasterDistance} + Weights;

/// The omnifont and contour distances, the pair score, the omnifont difference, the first reading's raster weight and
/// each reading's contour weight.
inline constexpr CPairBlock OmnifontAndContourDistancesThenOwnWeights =
    WithoutRaster(Distances) +
    CPairBlock{OmnifontPairScore, OmnifontWeight, FirstRasterWeight, FirstContourWeight, SecondContourWeight};

/// The weights, then the raster, contour and omnifont distances.
inline constexpr CPairBlock WeightsThenRasterContourOmnifont =
    Weights + CPairBlock{RasterDistance, ContourDistance, OmnifontDistance};

/// The omnifont distance, the pair score and the raster distance.
inline constexpr CPairBlock OmnifontDistanceScoreRasterDistance = {OmnifontDistance, OmnifontPairScore, RasterDistance};

/// The weight differences, the pair score, then the distances.
inline constexpr CPairBlock WeightsScoreDistances = WeightDifferences + OmnifontPairScore + Distances;

/// The raster, contour and omnifont distances, then the weights.
inline constexpr CPairBlock RasterContourOmnifontThenWeights =
    CPairBlock{RasterDistance, ContourDistance, OmnifontDistance} + Weights;

/// The raster and contour distances, then the weights.
inline constexpr CPairBlock RasterAndContourDistancesThenWeights =
    CPairBlock{RasterDistance, ContourDistance} + Weights;

}  // namespace Draveth::Rules
