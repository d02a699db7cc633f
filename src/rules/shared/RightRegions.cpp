/*
 * Builds search regions from a point on the image's top side to its lower right corner or to a
 * point on its right side.
 */
#include "rules/shared/RightRegions.h"

namespace Draveth::Rules {

CImageRect FromTopToLowerRight(const CImageView& image, CFixedNumber along) {
    return CImageRect::FromPoints(image.ImageRect().TopSide().PointAt(along), image.ImageRect().BottomRight());
}

CImageRect FromTopToRightSide(const CImageView& image, CFixedNumber along, CFixedNumber down) {
    return CImageRect::FromPoints(image.ImageRect().TopSide().PointAt(along),
                                  image.ImageRect().RightSide().PointAt(down));
}

}  // namespace Draveth::Rules
