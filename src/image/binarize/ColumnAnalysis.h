#pragma once

#include "image/LineRecord.h"
#include "image/raster/GrayImage.h"

#include <vector>

namespace Draveth {

/// Columns [start, end) of a band.
struct CColumnRange {
    int start = 0;
    int end = 0;

    int Width() const { return end - start; }
    bool operator==(const CColumnRange&) const = default;
};

/// What the binariser needs of the line that a band was cut for: where the line lies in the band's last rows, what
/// reaches into it, and the columns of its block.
struct CBinarizerParams {
    int baseLine = 0;
    int upperLine = 0;
    int lowerBound = 0;
    Cvx::CRect upperIntrusion{0, 0, 0, 0};
    Cvx::CRect lowerIntrusion{0, 0, 0, 0};
    int leftMargin = 0;
    int rightMargin = 0;

    explicit CBinarizerParams(const CLineRecord& line)
        : baseLine(line.baseLine),
          upperLine(line.upperLine),
          lowerBound(line.lowerBound),
          upperIntrusion(line.upperIntrusion),
          lowerIntrusion(line.lowerIntrusion),
          leftMargin(line.left),
          rightMargin(line.right) {}
};

/// A first look at a grey band, column by column.
struct CColumnAnalysis {
    /// The grey of the paper; 255 in the margins.
    std::vector<uint8_t> background;
    /// How much darker than that the rows of the text are, as a root mean square.
    std::vector<uint8_t> contrast;
    /// The contrast that text has in this band; at least 1.
    int level = 0;
};

/// The band ends with the last row of `line`.
CColumnAnalysis AnalyseColumns(const CGrayImage& band, const CBinarizerParams& line);

}  // namespace Draveth
