#pragma once

#include <string>
#include <vector>

#include "classify/patterns/FeatureDistance.h"
#include "classify/patterns/WeightTable.h"

namespace Draveth {

struct CPatternList;

/// The contents of a "ptc" file.
struct CContourFile {
    std::vector<CFeaturePattern> patterns;  ///< in ascending order of id, a descriptor for each contour feature
    CWeightTable weights{{0, 55}, {60, 55}, {100, 50}, {150, 40}, {210, 30}, {290, 20}, {380, 10}, {460, 0}};

    bool operator==(const CContourFile&) const = default;
};

/// Reads a file of the present or the older feature layout, keeping the selected patterns.
CContourFile ReadContourFile(const std::string& fileName, const CPatternList* selection = nullptr);
void WriteContourFile(const std::string& fileName, const CContourFile& contents);

}  // namespace Draveth
