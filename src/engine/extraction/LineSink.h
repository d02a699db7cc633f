#pragma once

#include "engine/extraction/LineImageFilter.h"
#include "image/binarize/ImageWithThresholds.h"

namespace Draveth {

/// One line of a block, cut out and cleaned.
struct CExtractedLine : CFilteredLine {
    const CLineRecord& record;
    Cvx::CPoint origin;                             ///< of the line image, on the page
    Cvx::CPtr<CImageWithThresholds> binarizations;  ///< null unless the block was read in grey
    /// The band held more ink than the engine reads in one line, so the line is handed on empty.
    bool isOverfull = false;
};

/// Receives the lines of a block, one for each record and in their order.
class ILineSink {
public:
    virtual void OnLineExtracted(const CExtractedLine& line) = 0;

protected:
    ~ILineSink() = default;
};

}  // namespace Draveth
