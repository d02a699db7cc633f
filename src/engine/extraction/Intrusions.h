#pragma once

#include "engine/extraction/LineGeometry.h"
#include "image/rle/RleImage.h"

namespace Draveth {

/// Blanks the rows in which other objects of the layout reach into a line. Where no white row parts such an object
/// from the letters, it is erased like an underline.
void RemoveIntrusions(CRLEImage& image, const CLineGeometry& line);

}  // namespace Draveth
