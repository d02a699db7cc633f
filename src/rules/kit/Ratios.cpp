/*
 * Expresses contour measures of a stretch as multiples of the caller's unit, which must not be
 * zero. An undefined stretch is caught before it is measured and yields Missing, so nothing fails
 * until the result is compared or reckoned with. BayLevel takes no unit and scales by the image
 * instead.
 */
#include "rules/kit/Ratios.h"

namespace Draveth::Rules {

CRatio BayRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit) {
    return stretch ? CRatio::Of(stretch.ConcavityDepth(direction, Bend::Left) / unit) : CRatio::Missing();
}

CRatio TipRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit) {
    return stretch ? CRatio::Of(stretch.ConcavityDepth(direction, Bend::Right) / unit) : CRatio::Missing();
}

CRatio ConcavityRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit) {
    return stretch ? CRatio::Of(stretch.MaxConcavityDepth(direction) / unit) : CRatio::Missing();
}

CRatio OpeningRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit) {
    // The opening becomes fixed-point before the division, so 3 pixels over a unit of 2 give 1.5.
    return stretch ? CRatio::Of(Pixels(stretch.MaxConcavityOpening(direction)) / unit) : CRatio::Missing();
}

CRatio DentRatio(const CSingleContourPart& stretch, CFixedNumber unit, CFixedNumber threshold) {
    return stretch ? CRatio::Of(stretch.HullDeviation(Bend::Right, threshold) / unit) : CRatio::Missing();
}

CRatio SagRatio(const CSingleContourPart& stretch, CFixedNumber unit) {
    return stretch ? CRatio::Of(stretch.ChordDeviationPos() / unit) : CRatio::Missing();
}

CRatio BulgeRatio(const CSingleContourPart& stretch, CFixedNumber unit) {
    return stretch ? CRatio::Of(stretch.ChordDeviationNeg() / unit) : CRatio::Missing();
}

CRatio BayLevel(const CImageView& image, const CSingleContourPart& side, int direction) {
    const CContourPixel bay = side.ConcavityPixel(direction, Bend::Left);
    // The pixel is tested first, so depth is asked only when a bay exists. Exactly one pixel still
    // counts as missing.
    if (!bay || side.ConcavityDepth(direction, Bend::Left) <= 1_px)
        return CRatio::Missing();
    // With height 21, a bay 5 pixels below the centre gives 5 / 20 = 0.25.
    return CRatio::Of(DeltaY(bay, image.Center()) / (image.Height() - 1_px));
}

}  // namespace Draveth::Rules
