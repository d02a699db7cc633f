/*
 * Isolates the region inside a contour on a copy of the image, follows its outline from the
 * topmost pixel, and returns the larger of hull deviation and hole diameter.
 */
#include "rules/library/Regions.h"

#include "shape/RecognizerImage.h"

namespace Draveth::Rules {

CFixedNumber EnclosedRegionDeviation(const CImageView& image, const CConnectedContour& contour) {
    const CImageView region = image.Copy();
    region.Image()->FillInsideContour(contour);
    region.Image()->KeepInsideContour(contour);
    const CContourPixel top = region.Extreme(-90);
    const CConnectedContour outline = ContourOf(top);
    const CMultipleContourParts innerContours = outline.HolesAsSet();
    // A hole can only raise this: with a deviation of 2 pixels, a diameter of 5 gives 5.
    CFixedNumber deviation = outline.HullDeviation(NoThreshold);
    if (innerContours.HasContour()) {
        const CConnectedContour largest = innerContours.LargestContour();
        const CFixedNumber diameter = largest.ContourDiameter().LengthFixed();
        if (diameter >= 3_px)
            deviation = Max(deviation, diameter);
    }
    return deviation;
}

}  // namespace Draveth::Rules
