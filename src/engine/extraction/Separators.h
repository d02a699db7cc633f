#pragma once

#include "engine/extraction/LineGeometry.h"
#include "image/rle/RleImage.h"

namespace Draveth {

/// Erases the vertical separators that cut a line and, if it has any, the ink beyond its margins.
/// Returns the cuts whose separators do not stand out in the columns of the image.
std::vector<CLineCut> RemoveSeparators(CRLEImage& image, const CLineGeometry& line);

}  // namespace Draveth
