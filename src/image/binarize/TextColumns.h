#pragma once

#include "image/binarize/ColumnAnalysis.h"

namespace Draveth {

/// The stretches of a grey band that hold text, and how well the text stands out.
struct CTextColumns {
    /// Left to right; they do not touch.
    std::vector<CColumnRange> ranges;
    /// The contrast of the text.
    int level = 0;
    /// The least contrast that passes for text on paper of this shade.
    int faintLevel = 0;
    /// The sum of the contrasts of all columns.
    int64_t totalContrast = 0;
};

CTextColumns FindColumnRanges(const CGrayImage& band, const CBinarizerParams& line);

}  // namespace Draveth
