#pragma once

#include "image/LineRecord.h"
#include "line/LineType.h"

#include <optional>
#include <span>

namespace Draveth {

/// The band of a line's small letters.
struct CLetterBand {
    int upper = 0;
    int base = 0;

    int Height() const { return base - upper; }
};

/// The rows of a line's image that tell its own ink from its neighbours'. All count from the top of that image.
struct CLineGeometry : CLetterBand {
    const CLineRecord& record;
    CLineTypeFlags type;
    bool isFirstLine;
    int rowCount;
    /// Ink wholly beyond these limits needs a reason to stay.
    int upperLimit;
    int lowerLimit;
    /// Ink that reaches these rows touches the letters of a neighbour, or the edge of the image.
    int topRow = 0;
    int bottomRow;
    /// For the first line, where evenly spaced lines would have one.
    std::optional<CLetterBand> lineAbove;

    CLineGeometry(std::span<const CLineRecord> lines, int index, CLineTypeFlags type);

    bool IsRuledBlock() const { return type.HasAny(RuledBlockTypes); }
};

}  // namespace Draveth
