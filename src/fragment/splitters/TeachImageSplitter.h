#pragma once

#include <memory>

#include "fragment/splitters/RasterImageSplitter.h"

namespace Draveth {

/// The first of a chain of splitters that ask the user about doubtful pieces.
std::unique_ptr<CRasterImageSplitter> CreateTeachImageSplitter(const CGraphicBounds& bound, int baseline,
                                                               CLineFragment& fragment);

}  // namespace Draveth
