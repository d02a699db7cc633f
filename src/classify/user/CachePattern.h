#pragma once

#include <span>

#include "classify/user/TrainingItem.h"

namespace Draveth {

/// One user pattern: a training item and the summed raster of the images taught for it.
class CCachePattern {
public:
    /// The size of the pattern's image, without the margins around it.
    int RasterWidth() const;
    int RasterHeight() const;
    int MarginY() const;
    /// For each row of the raster, margins included, the raster column after the ink.
    std::span<const int> RightBound() const;
};

}  // namespace Draveth
