#pragma once

#include "shape/sticks/ImageStick.h"

namespace Draveth {

/// The spans of a band's rows, with all that does not change from row to row worked out once.
class CBandRows {
public:
    explicit CBandRows(const CStickBand& band);

    /// The same as the band's RowSpan.
    CRun Span(int row) const;

private:
    double y;
    double halfBandWidth;
    int sine;
    int cosine;
    int wholeY;
    int32_t columnTerm;  ///< the middle's column times the sine, the part of the axis that all rows share
    CFixedNumber cosecant;
    CFixedNumber halfWidth;
    bool isSteep;
    CFixedNumber halfLength;  ///< for a steep band, how far its ends lie from the middle row
    int leftEnd = INT32_MIN;  ///< for a flat band, the columns at its ends
    int rightEnd = INT32_MAX;
};

}  // namespace Draveth
