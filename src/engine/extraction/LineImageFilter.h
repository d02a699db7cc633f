#pragma once

#include "image/LineRecord.h"
#include "image/rle/RleImage.h"
#include "line/LineType.h"

#include <cstdint>
#include <span>

namespace Draveth {

/// The rows of one line with only the ink that belongs to it.
struct CFilteredLine {
    CRLEImage image;
    int topRow = 0;               ///< the base line of the line above, if it lies within the image
    int bottomRow = 0;            ///< the upper line of the line below, or the image's height
    uint8_t filterByte1 = 0;      ///< what the intrusion pass reports, which is always 0
    bool isOnSolidBlack = false;  ///< a large solid object spans the line
};

/// Cuts a line out of a band of rows and rids it of its neighbours' ink, of rules, separators, noise and texture.
class CLineImageFilter {
public:
    /// `lines` are all lines of the block and must outlive the filter. `width` is that of the block's region, and so
    /// of every line image the filter gives.
    CLineImageFilter(std::span<const CLineRecord> lines, CLineTypeFlags type, int width, int resolution, bool isGray)
        : lines(lines), type(type), width(width), resolution(resolution), isGray(isGray) {}

    /// `band` begins at row `bandTop` of the block and is at least `width` wide. `dark` is its darker binarisation,
    /// if there is one.
    CFilteredLine Filter(const CRLEImage& band, int bandTop, int lineIndex, const CRLEImage& dark = {}) const;

private:
    std::span<const CLineRecord> lines;
    CLineTypeFlags type;
    int width;
    int resolution;
    bool isGray;
};

}  // namespace Draveth
