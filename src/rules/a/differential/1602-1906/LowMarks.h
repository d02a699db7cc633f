#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Whether the pieces at the left and right of the top are two low marks apart from the lowest piece, which is tall
/// and whose top lies no higher than their bottoms.
inline bool AreLowMarksOverTallBody(const CDiffRun& run, const CContourPixel& leftTop, const CContourPixel& rightTop,
                                    const CContourPixel& lowest, const CConnectedContour& body) {
    if (leftTop.SameContour(lowest) || rightTop.SameContour(lowest))
        return false;
    const auto left = ContourOf(leftTop);
    const auto right = ContourOf(rightTop);
    if (!(ContourHeight(left) < run.Height() * 256_fx && ContourHeight(right) < run.Height() * 256_fx &&
          ContourHeight(body) > run.Height() * 512_fx))
        return false;
    const auto bodyTop = body.ExtremePixel(-90);
    const auto leftBottom = left.ExtremePixel(90);
    const auto rightBottom = right.ExtremePixel(90);
    return CPlace(bodyTop).Y() >= CPlace(leftBottom).Y() && CPlace(bodyTop).Y() >= CPlace(rightBottom).Y();
}

}  // namespace Draveth::Rules
