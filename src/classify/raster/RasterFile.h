#pragma once

#include <string>
#include <vector>

#include "classify/patterns/GeometryPenalty.h"
#include "classify/patterns/WeightTable.h"
#include "classify/raster/RasterDiffPatterns.h"
#include "classify/raster/RasterPattern.h"

namespace Draveth {

/// The measures that suit a grapheme. The raster knows neither size nor shape of a piece, so it checks two more
/// than the omnifont classifier.
struct CRasterGraphemeGeometry {
    CGraphemeGeometry vertical;
    CMeasureRange width;   ///< in percent of the reference height
    CMeasureRange aspect;  ///< the width in percent of the ink's height

    bool operator==(const CRasterGraphemeGeometry&) const = default;
};

/// The contents of a "pts" file.
struct CRasterFile {
    CRasterGeometry geometry;
    std::vector<CRasterPattern> patterns;                   ///< in ascending order of id
    std::vector<CRasterGraphemeGeometry> graphemeGeometry;  ///< by grapheme code; may be short or empty
    std::vector<CRasterDiffPattern> diffPatterns;           ///< in ascending order of first id
    CWeightTable weights{{0, 55}, {180, 50}, {290, 40}, {370, 30}, {380, 20}, {400, 0}};

    bool operator==(const CRasterFile&) const = default;
};

/// Reads a file of version 6 or 7, keeping the selected patterns. Read without a selection, `diffLayout` gets where
/// the file placed its differential records, which a later selection checks.
CRasterFile ReadRasterFile(const std::string& fileName, const CPatternList* selection = nullptr,
                           CRasterDiffLayout* diffLayout = nullptr);
/// Writes a file of version 7.
void WriteRasterFile(const std::string& fileName, const CRasterFile& contents);

}  // namespace Draveth
