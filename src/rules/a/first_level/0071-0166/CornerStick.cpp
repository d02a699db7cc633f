/*
 * Snaps a frame corner to the outer contours, then seeks a stick from there.
 */
#include "rules/a/first_level/0071-0166/CornerStick.h"

namespace Draveth::Rules {

CImageStick FindCornerStick(const CImageView& image, CCorner corner) {
    const CImagePoint cornerPoint = image.Frame().PointAtFraction(corner.x, corner.y);
    // The corner itself may be blank, so the search starts on the outline.
    const CContourPixel start = image.OuterContours().NearestPixel(cornerPoint);
    return FindStick(image, {.direction = 0, .startPoint = start.Point(), .side = false, .end = true});
}

}  // namespace Draveth::Rules
