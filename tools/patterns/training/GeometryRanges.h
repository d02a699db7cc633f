#pragma once

#include "classify/raster/RasterFile.h"
#include "samples/Sample.h"

namespace Draveth::Patterns {

/// The sizes and positions in which each grapheme was seen, by grapheme code. Untrained ones are unconstrained.
std::vector<CGraphemeGeometry> FindOmnifontRanges(const CSamples& samples);

/// The raster knows neither size nor position, and its penalty is steep: so more measures, with wider ranges.
std::vector<CRasterGraphemeGeometry> FindRasterRanges(const CSamples& samples);

}  // namespace Draveth::Patterns
