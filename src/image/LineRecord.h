#pragma once

#include "platform/corvix/Rect.h"

#include <vector>

namespace Draveth {

enum class LineCutKind { AtLeftEnd, AtRightEnd, Inside };

/// Columns of a text line through which a separator or a table border runs.
struct CLineCut {
    int left = 0;
    int right = 0;
    int width = 0;  ///< the thickness of the cutting object
    /// The object lies wholly within the line's rows and is not flush with the edge of the block.
    bool withinLine = false;
    LineCutKind kind = LineCutKind::Inside;
};

/// One text line of the client's layout: in page coordinates at first, in those of the block once extraction starts.
struct CLineRecord {
    int baseLine = 0;
    int upperLine = 0;
    int lowerBound = 0;
    int upperBound = 0;
    std::vector<CLineCut> cuts;
    /// What other objects hang into the line from above. Rows count from `upperBound`.
    Cvx::CRect upperIntrusion{0, 0, 0, 0};
    /// What they raise into it from below. Rows count from `upperBound`.
    Cvx::CRect lowerIntrusion{0, 0, 0, 0};
    /// An object runs through the text.
    bool crossed = false;
    /// The columns of the block within the line's rows.
    int left = 0;
    int right = 32767;

    CLineRecord() = default;
    CLineRecord(int base, int upper, int bottom, int top)
        : baseLine(base),
          upperLine(upper),
          lowerBound(bottom),
          upperBound(top),
          lowerIntrusion{0, bottom - top, 0, bottom - top} {}
};

}  // namespace Draveth
