#pragma once

#include <string>
#include <vector>

#include "classify/omnifont/OmnifontDifPatterns.h"
#include "classify/patterns/FeatureDistance.h"
#include "classify/patterns/GeometryPenalty.h"
#include "classify/patterns/WeightTable.h"

namespace Draveth {

struct CPatternList;

/// The linear model that orders two readings for which there is no differential pattern.
struct CPairModel {
    int16_t omnifontDistance = -1;
    int16_t rasterDifference = 0;
    int16_t omnifontWeight = 1;
    int16_t rasterWeight = 0;
    int16_t constant = 0;

    /// Negative when `b` is the better reading.
    int Score(const CRecVariant& a, const CRecVariant& b) const;

    bool operator==(const CPairModel&) const = default;
};

/// The largest distances at which a reading of a grapheme is still reliable.
struct CDistanceLimits {
    uint16_t raster = 0;
    uint16_t omnifont = 0;

    bool operator==(const CDistanceLimits&) const = default;
};

/// The contents of a "pat" file.
struct COmnifontFile {
    std::vector<CFeaturePattern> patterns;  ///< in ascending order of id; the last descriptor is not used
    CWeightTable weights{{0, 55}, {30, 55}, {80, 50}, {130, 40}, {170, 30}, {190, 20}, {200, 10}, {300, 0}};
    std::vector<COmnifontDifPattern> diffPatterns;  ///< ordered by first grapheme, second grapheme, variant numbers
    CPairModel pairModel;
    std::vector<CGraphemeGeometry> graphemeGeometry;  ///< by grapheme code; may be short; empty for no table
    CWeightTable punctuationWeights{{0, 30}, {1, 30}, {3, 20}, {5, 10}, {8, 0}};
    std::vector<CDistanceLimits> distanceLimits;  ///< by grapheme code; may be short or empty

    bool operator==(const COmnifontFile&) const = default;
};

/// Reads a file of version 4 or below, keeping the selected patterns.
COmnifontFile ReadOmnifontFile(const std::string& fileName, const CPatternList* selection = nullptr);
/// Writes a file of version 4.
void WriteOmnifontFile(const std::string& fileName, const COmnifontFile& contents);

}  // namespace Draveth
