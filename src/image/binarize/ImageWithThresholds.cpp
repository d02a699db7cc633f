/*
 * Cuts one grey band into three ink images. The dark one comes first because the light one is
 * sought only inside it, and the normal one needs both as its bounds.
 */
#include "image/binarize/ImageWithThresholds.h"

#include "image/binarize/Binarizer.h"
#include "image/binarize/Thresholding.h"

namespace Draveth {

CImageWithThresholds::CImageWithThresholds(const CGrayImage& band, const CLineRecord& line, int topRowLimit)
    : topLimit(topRowLimit), resolution(band.Resolution()), record(line) {
    // Keeps the three images apart even where their maps agree.
    constexpr int LeastGreyStep = 10;

    CBinarizer binarizer(band, CBinarizerParams(record));
    binarizer.Run(false);
    const CGrayImage& pixels = binarizer.Band();
    // Where all maps say 128, ink starts at 118 here, at 138 in the light image and at 128 in the
    // normal one.
    darkImage = BuildByThreshold(pixels, binarizer.GetDarkMap(), -LeastGreyStep);
    lightImage = BuildInside(pixels, darkImage, binarizer.GetLightMap(), LeastGreyStep);
    normalImage = BuildBetween(pixels, lightImage, darkImage, binarizer.GetNormalMap(), 0);
}

}  // namespace Draveth
