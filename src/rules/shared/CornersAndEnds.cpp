/*
 * Compares the near-vertical extremes of a half with the near-horizontal extremes of the top or
 * bottom, and pushes the differences over the height less one pixel. Left and right share the code
 * through mirrored angles and a signed horizontal distance.
 */
#include "rules/shared/CornersAndEnds.h"

namespace Draveth::Rules {

namespace {

/// How far `end` lies out past `inner`, towards `side`.
CFixedNumber Outward(SideOfEnds side, const CContourPixel& inner, const CContourPixel& end) {
    // Positive means further out on either side: for the right, x 30 against 27 gives 3, and for
    // the left, 5 against 8 does.
    return side == SideOfEnds::Right ? DeltaX(end, inner) : DeltaX(inner, end);
}

}  // namespace

void PushHalfEndsAgainstSideEnds(CDiffRun& run, SideOfEnds side, CImageRect upperEnds) {
    const bool right = side == SideOfEnds::Right;
    const CImageRect half = right ? run.RightHalf() : run.LeftHalf();
    // Angles grow clockwise from the right, so the left takes 180 less the right's angle: 80
    // becomes 100 and 10 becomes 170.
    const int steep = right ? 80 : 100;
    const int shallow = right ? 10 : 170;
    const auto halfBottom = run.Extreme(half, steep);
    const auto lowerEnd = run.Extreme(run.BottomHalf(), shallow);
    const auto halfTop = run.Extreme(half, -steep);
    const auto upperEnd = run.Extreme(upperEnds, -shallow);
    const CFixedNumber height = run.Height() - 1_px;
    run.PushRatio(DeltaY(halfBottom, lowerEnd), height);
    run.PushRatio(Outward(side, halfBottom, lowerEnd), height);
    run.PushRatio(DeltaY(upperEnd, halfTop), height);
    run.PushRatio(Outward(side, halfTop, upperEnd), height);
}

void PushCornerAgainstEnd(CDiffRun& run, SideOfEnds side, EndOfImage end) {
    const bool right = side == SideOfEnds::Right;
    const bool top = end == EndOfImage::Top;
    const int steep = (right ? 80 : 100) * (top ? -1 : 1);
    const int shallow = (right ? 10 : 170) * (top ? -1 : 1);
    const auto corner = run.Extreme(right ? run.RightHalf() : run.LeftHalf(), steep);
    const auto endPixel = run.Extreme(top ? run.TopHalf() : run.BottomHalf(), shallow);
    const CFixedNumber height = run.Height() - 1_px;
    // The horizontal value goes first here, unlike in the function above.
    run.PushRatio(Outward(side, corner, endPixel), height);
    run.PushRatio(top ? DeltaY(endPixel, corner) : DeltaY(corner, endPixel), height);
}

}  // namespace Draveth::Rules
