#pragma once

#include "image/rle/RleImage.h"
#include "platform/corvix/Errors.h"

// The two-dimensional coding of ITU-T Recommendation T.6 (CCITT Group 4), most significant bit first.

namespace Draveth {

inline constexpr Cvx::CError ERR_DV_IMP_DECOMPRESSION_ERROR{"ERR_DV_IMP_DECOMPRESSION_ERROR"};

/// The code ends with two zero bytes in place of an end-of-block code.
std::vector<uint8_t> EncodeCcitt4(const CRLEImage& image);
/// Reads `height` rows and ignores what follows them.
CRLEImage DecodeCcitt4(std::span<const uint8_t> code, int width, int height);

}  // namespace Draveth
