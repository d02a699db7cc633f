/*
 * Builds pixel rectangles from corners, fixed-point sides or offsets around a point, under rule
 * checks.
 */
#include "geometry/ImageRect.h"

namespace Draveth {

CImageRect CImageRect::FromPoints(CImagePoint topLeft, CImagePoint bottomRight) {
    // X() also checks that its point is defined, so y is read directly.
    Check(topLeft.X() <= bottomRight.X() && topLeft.y <= bottomRight.y);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

CImageRect CImageRect::FromFixed(CFixedNumber left, CFixedNumber top, CFixedNumber right, CFixedNumber bottom) {
    // Order is checked after rounding: left 10.25 with right 10 passes.
    return FromPoints(CImagePoint::Make(FixedRound(left), FixedRound(top)),
                      CImagePoint::Make(FixedRound(right), FixedRound(bottom)));
}

CImageRect CImageRect::AroundPointAsym(CImagePoint point, CFixedNumber right, CFixedNumber left, CFixedNumber bottom,
                                       CFixedNumber top) {
    Check(point.IsDefined());
    Check(right >= 0_fx && bottom >= 0_fx && left <= 0_fx && top <= 0_fx);
    // Halves round upwards, so offsets -2.5 and 2.5 reach 2 pixels left but 3 right.
    return Make(point.x + FixedRound(left), point.y + FixedRound(top), point.x + FixedRound(right),
                point.y + FixedRound(bottom));
}

}  // namespace Draveth
