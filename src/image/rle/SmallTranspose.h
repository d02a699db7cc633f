#pragma once

#include "image/rle/RleImage.h"

namespace Draveth {

/// Most characters are this small, so that a row or a column is one machine word with a bit to spare for its end.
inline constexpr int MaxSmallImageSize = 63;

/// Transposes by way of a bit matrix. Merging runs instead costs a mispredicted branch for nearly every run.
CRLEImage TransposeSmallImage(const CRLEImage& image);

}  // namespace Draveth
