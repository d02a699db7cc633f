#pragma once

namespace Draveth {

class CRLEImage;

/// Whether the ink looks like a "1" without a foot: a stem on the right, and at the upper left a flag that reaches out
/// at least as far as the stem is wide.
bool LooksLikeDigitOne(const CRLEImage& image);

}  // namespace Draveth
