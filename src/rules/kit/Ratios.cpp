#include "rules/kit/Ratios.h"

namespace Draveth::Rules {

CFixedNumber BayRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit) {
    return stretch ? stretch.ConcavityDepth(direction, Bend::Left) / unit : Unmeasured;
}

CFixedNumber TipRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit) {
    return stretch ? stretch.ConcavityDepth(direction, Bend::Right) / unit : Unmeasured;
}

CFixedNumber ConcavityRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit) {
    return stretch ? stretch.MaxConcavityDepth(direction) / unit : Unmeasured;
}

CFixedNumber OpeningRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit) {
    return stretch ? Pixels(stretch.MaxConcavityOpening(direction)) / unit : Unmeasured;
}

CFixedNumber DentRatio(const CSingleContourPart& stretch, CFixedNumber unit, CFixedNumber threshold) {
    return stretch ? stretch.HullDeviation(Bend::Right, threshold) / unit : Unmeasured;
}

CFixedNumber SagRatio(const CSingleContourPart& stretch, CFixedNumber unit) {
    return stretch ? stretch.ChordDeviationPos() / unit : Unmeasured;
}

CFixedNumber BulgeRatio(const CSingleContourPart& stretch, CFixedNumber unit) {
    return stretch ? stretch.ChordDeviationNeg() / unit : Unmeasured;
}

CFixedNumber BayLevel(const CImageView& image, const CSingleContourPart& side, int direction) {
    const CContourPixel bay = side.ConcavityPixel(direction, Bend::Left);
    if (!bay || side.ConcavityDepth(direction, Bend::Left) <= 1_px)
        return Unmeasured;
    return DeltaY(bay, image.Center()) / (image.Height() - 1_px);
}

}  // namespace Draveth::Rules
