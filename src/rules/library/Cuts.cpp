#include "rules/library/Cuts.h"

#include "shape/RecognizerImage.h"

namespace Draveth::Rules {

CImageView DeriveImageAlongSegment(const CRuleRun& run, const CImageView& image, CImageSegment segment,
                                   CFixedNumber width) {
    // The band is clipped to the frame it is drawn in, which therefore must not shrink to the segment's own box.
    const CImageView band = run.BlankCopy();
    band.Image()->DrawSegment(segment, width);
    return segment.LengthFixed() == 0_fx ? image.Copy() : image.Without(band);
}

CFixedNumber RegionHullDeviation(const CRuleRun& run, const COneContourPart& contour) {
    const CImageView region = run.BlankCopy();
    region.Image()->FillInsideContour(contour);
    return region.ContourAt(-90).HullDeviation();
}

}  // namespace Draveth::Rules
