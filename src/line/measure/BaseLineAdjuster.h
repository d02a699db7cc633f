#pragma once

#include "image/measure/GapFinder.h"
#include "image/rle/RleImage.h"
#include "line/LineType.h"

#include <climits>
#include <optional>
#include <span>

namespace Draveth {

/// Two estimates of the first row below the letter bodies.
struct CBaseRows {
    int loose = 0;
    int strict = 0;
};

/// Measures a base line from the ink: finds the lowest rows that still cross many strokes, then the row
/// near them where the ink drops most steeply.
class CBaseLineAdjuster {
public:
    /// `baseRow` is where the base line is expected. The image must outlive the adjuster.
    CBaseLineAdjuster(const CRLEImage& image, CLineTypeFlags type, int height, int baseRow);

    /// The base line at the start of a line, measured left of `rightLimit`. With `useWholeLine`, a line too
    /// short to measure in pieces is measured as a whole.
    CBaseRows AdjustBaseLine(std::span<const CGap> gaps, bool useWholeLine, int rightLimit = INT_MAX) const;
    CBaseRows WholeLineEstimate(bool refine) const;
    /// The loose estimate over the whole image: what a fragment asks for.
    int BaseLineHelper() const;

private:
    struct CPieceEstimate {
        CBaseRows rows;
        int centre;
    };

    const CRLEImage& image;
    const bool isIndexLine;
    const int height;
    const int baseRow;

    bool NextMeasuringPiece(std::span<const CGap> gaps, int rightLimit, int& first, int& last) const;
    std::optional<CPieceEstimate> MeasureNextPiece(std::span<const CGap> gaps, int rightLimit, int& gapIndex) const;
    std::optional<CBaseRows> TwoPieceEstimate(std::span<const CGap> gaps, int rightLimit) const;
};

}  // namespace Draveth
