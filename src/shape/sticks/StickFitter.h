#pragma once

#include "shape/sticks/StickExtractor.h"

namespace Draveth {

/// The band of the upright or level stroke at the start point; undefined when none is black enough or lies as asked.
///
/// From a first guess the band is measured by turns along and across itself, on profiles of the ink, until it settles.
/// The image must have pixels, and the direction must be a multiple of 90.
CStickBand FitStickBand(const CRecognizerImage& image, const CStickExtractionParams& params);

}  // namespace Draveth
