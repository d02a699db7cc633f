#pragma once

#include "engine/extraction/LineGeometry.h"
#include "image/rle/RleImage.h"

#include <cstdint>

namespace Draveth {

/// Blanks the rows in which other objects of the layout reach into a line. Where no white row parts such an object
/// from the letters, it is erased like an underline. What it finds is not handed on: the result is always 0.
uint8_t RemoveIntrusions(CRLEImage& image, const CLineGeometry& line);

}  // namespace Draveth
