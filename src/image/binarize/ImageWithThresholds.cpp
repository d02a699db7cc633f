#include "image/binarize/ImageWithThresholds.h"

#include "image/binarize/Binarizer.h"
#include "image/binarize/Thresholding.h"

namespace Draveth {

CImageWithThresholds::CImageWithThresholds(const CGrayImage& band, const CLineRecord& line, int topRowLimit)
    : topLimit(topRowLimit), resolution(band.Resolution()), record(line) {
    // Keeps the three images apart even where their maps agree.
    constexpr int LeastGreyStep = 10;

    CBinarizer binarizer(band, record);
    binarizer.Run();
    const CGrayImage& pixels = binarizer.Band();
    const CThresholdMaps& maps = binarizer.Maps();
    darkImage = BuildByThreshold(pixels, maps.dark, -LeastGreyStep);
    lightImage = BuildInside(pixels, darkImage, maps.light, LeastGreyStep);
    normalImage = BuildBetween(pixels, lightImage, darkImage, maps.normal, 0);
}

}  // namespace Draveth
