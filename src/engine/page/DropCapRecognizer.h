#pragma once

#include <draveth/BlockImage.h>

#include "classify/patterns/RecVariantList.h"
#include "image/rle/RleImage.h"

namespace Draveth {

/// Reads an image as one capital letter of unknown weight, with the normal and with the bold standard patterns.
CRecResult RecognizeDropCap(const CRLEImage& image, const Cvx::CRect& rect, CImageSkew skew);

}  // namespace Draveth
