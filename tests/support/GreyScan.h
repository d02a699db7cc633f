#pragma once

#include "image/LineRecord.h"
#include "support/RenderedLine.h"

// Rendered lines as a scanner would deliver them.

namespace Draveth::Testing {

/// Greys count from 0 for white.
struct CScanStyle {
    int leftPaper = 20;  ///< the paper's grey changes evenly from the left edge to the right
    int rightPaper = 20;
    int contrast = 180;    ///< how much darker the ink is
    int noise = 0;         ///< the most by which a pixel strays; the standard deviation is two fifths of this
    int speckPercent = 0;  ///< single pixels of paper that are as dark as ink
};

CGrayImage ScanLine(const CRenderedLine& line, const CScanStyle& style);
/// The record of a line that fills its band.
CLineRecord RecordOfLine(const CRenderedLine& line);

/// The pixels in which the two differ, as a share of the ink of `truth`.
double WrongPixelShare(const CRLEImage& image, const CRLEImage& truth);

}  // namespace Draveth::Testing
