#pragma once

#include <vector>

namespace Draveth {

/// Columns of the scaled page in which a horizontal stroke was erased from a line's image.
struct CErasedSpan {
    int left = 0;
    int right = 0;          ///< exclusive
    int removedHeight = 0;  ///< summed over the columns

    int Width() const { return right - left; }
    friend bool operator==(const CErasedSpan&, const CErasedSpan&) = default;
};

/// The strokes erased from a line, each list in column order. A line starts with none: the line made with a part's
/// strokes erased gets those it erased, and every other line made from a part of another takes over the other's.
struct CErasedSpans {
    std::vector<CErasedSpan> stray;  ///< strokes at or below the base line that are no true underline
    std::vector<CErasedSpan> underlines;
    std::vector<CErasedSpan> strikeThroughs;
    friend bool operator==(const CErasedSpans&, const CErasedSpans&) = default;
};

}  // namespace Draveth
