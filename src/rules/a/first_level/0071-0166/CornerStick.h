#pragma once

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

/// A corner of an image's frame, as fractions of its width and height.
struct CCorner {
    CFixedNumber x;
    CFixedNumber y;
};
inline constexpr CCorner LowerLeft{0_fx, 1024_fx};
inline constexpr CCorner UpperLeft{0_fx, 0_fx};
inline constexpr CCorner LowerRight{1024_fx, 1024_fx};
inline constexpr CCorner UpperRight{1024_fx, 0_fx};

/// The stick that runs to the right from the outline's pixel nearest to a corner of the image's frame. An image
/// without ink has no such pixel, and asking fails.
CImageStick FindCornerStick(const CImageView& image, CCorner corner);

}  // namespace Draveth::Rules
