#pragma once

#include "image/LineRecord.h"
#include "image/raster/GrayImage.h"
#include "image/rle/RleImage.h"

namespace Draveth {

/// Three binarisations of one grey band, each within the next, so that a doubtful word can be read again from a
/// lighter or a darker image.
class CImageWithThresholds : public Cvx::IObject {
public:
    CRLEImage lightImage;
    CRLEImage normalImage;
    CRLEImage darkImage;
    /// The smallest top row of the blocks that are still to be read.
    int topLimit = 0;
    int resolution = 0;
    Cvx::CPoint offset{0, 0};
    CLineRecord record;

    /// Binarises the band.
    CImageWithThresholds(const CGrayImage& band, const CLineRecord& line, int topRowLimit);
    /// Shares the images of `other`.
    CImageWithThresholds(const CImageWithThresholds& other, Cvx::CPoint newOffset)
        : lightImage(other.lightImage),
          normalImage(other.normalImage),
          darkImage(other.darkImage),
          topLimit(other.topLimit),
          resolution(other.resolution),
          offset(newOffset),
          record(other.record) {}

    /// Takes the cutting objects of another record of the same line.
    void CopyParams(const CLineRecord& line) { record.cuts = line.cuts; }
};

}  // namespace Draveth
