#pragma once

#include "grapheme/GridSet.h"

namespace Draveth {

/// The graphemes whose raster readings are trusted enough to look only at their listed look-alikes.
extern const CGridSet RasterGraphemeSet;

}  // namespace Draveth
