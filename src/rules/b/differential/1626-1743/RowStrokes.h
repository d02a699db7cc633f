#pragma once

#include <optional>

#include "rules/kit/RuleRun.h"

// Steps that the questions about the row at two thirds of the height take alike.

namespace Draveth::Rules {

/// How far apart two columns lie, as a length.
inline CFixedNumber ColumnGap(int first, int second) {
    return Pixels(Abs(first - second));
}

/// The row at two thirds of the height from the left: where it leaves the first stroke and enters the second.
struct CFirstGap {
    const CRuleRun& run;
    CImageRect rect;
    CContourPixel firstExit;
    CContourPixel secondEntry;

    int FirstX() const { return firstExit.X(); }
    int SecondX() const { return secondEntry.X(); }
};

/// The row's first gap. None when the type is one that the questions leave unjudged, or the row crosses fewer than
/// two strokes: the answer is then yes.
std::optional<CFirstGap> FirstGapOfRow(const CRuleRun& run);

/// Italic strokes on two pieces: no when the gap between the pieces is short, lies far right and low enough, and the
/// second piece starts near the top.
bool ItalicGapBetweenPieces(const CFirstGap& gap);

}  // namespace Draveth::Rules
