#pragma once

#include "rules/kit/ImageView.h"

namespace Draveth::Rules {

/// The rows between two fractions of the height, from the left side to the right. Corners out of order fail the check.
inline CImageRect Strip(const CImageView& image, CFixedNumber top, CFixedNumber bottom) {
    const CImageRect rect = image.ImageRect();
    return CImageRect::FromPoints(rect.LeftSide().PointAt(top), rect.RightSide().PointAt(bottom));
}

}  // namespace Draveth::Rules
