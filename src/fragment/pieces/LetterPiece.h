#pragma once

#include <cstdint>

#include "fragment/pieces/CutLocation.h"
#include "grapheme/Grapheme.h"
#include "platform/corvix/Flags.h"
#include "platform/corvix/Rect.h"

namespace Draveth {

enum class LetterPieceFlag : uint16_t {
    DropCapital = 0x0001,
    NoImage = 0x0002,  ///< the piece only joins two fragments
    /// Set once the readings are final. A raster piece then puts its strong-reading test in this bit's place; no one
    /// reads the bit as finished.
    ResultFinished = 0x0004,
    Strong = ResultFinished,  ///< the best reading is hard to doubt
    InkCutLeft = 0x0008,      ///< the left cut crosses ink
    InkCutRight = 0x0010,     ///< the right cut crosses ink
    SpansGap = 0x0020,        ///< a white gap runs through the piece
    SpansSeveralGaps = 0x0040,
    Confident = 0x0080,          ///< the user patterns vouch for the piece
    Clipped = 0x0100,            ///< rows were cut off above or below
    OneConfirmed = 0x0200,       ///< the shape is that of a digit one
    MuchInkCropped = 0x0400,     ///< clipping took more than a fifth of the ink
    MergeRejected = 0x0800,      ///< probably more than one character
    CommaConfirmed = 0x1000,     ///< the shape is that of a comma
    StartsAfterOwner = 0x2000,   ///< something was skipped between the previous piece and this one
    HangsFromBaseline = 0x4000,  ///< the piece's top row is the base line
    Reliable = 0x8000,           ///< the omnifont and raster distances are both within the grapheme's limits
};

/// What context analysis needs to know of a piece, written once its fragment's graph is complete.
struct CLetterPiece {
    static constexpr int16_t NotMeasured = INT16_MAX;
    static constexpr int16_t NoPosition = INT16_MIN;

    /// Rows above the base line and below it.
    int16_t height = 0;
    int16_t depth = 0;
    /// The height of the strongest widening and the depth of the strongest narrowing of the ink, or `NotMeasured`.
    int16_t upperMark = 0;
    int16_t lowerMark = 0;
    /// The base line was measured on a piece not far to the left.
    bool isBaselineNear = false;
    /// Where the piece stands: the rows from the base line up to its bottom, negative when it hangs below the line.
    /// It is the place that the omnifont features measure as a piece's vertical position, the base-line row less the
    /// piece's rows, before they scale it to the letter height. Space correction reads it to split a bullet off the
    /// word after it.
    int16_t verticalPosition = 0;
    /// With the line's slant put back and the line's horizontal origin added; rows are those of the line image.
    Cvx::CShortRect rect;

    Grapheme bestGrapheme = 0;
    int16_t bestWeight = 0;
    /// The weight of the best reading once the readings are final, lowered for a piece that is likely two or raised
    /// for a clean one; what a reading other than the best gives up is measured from it.
    int16_t referenceWeight = 0;
    /// The best reading by the user patterns, and the pattern that gave it: its number and its variant number.
    Grapheme secondGrapheme = 0;
    int16_t secondConfidence = 0;
    /// Copied from the second reading's own field, where the user patterns leave the pattern that matched. It stands
    /// where context analysis expects the piece's size value.
    uint32_t secondPattern = 0;
    /// Written out with each letter as the variant number of the pattern that read it.
    uint16_t secondPatternVariant = 0;

    /// The indexes of the splitters at the piece's two ends.
    int16_t startPosition = NoPosition;
    int16_t endPosition = NoPosition;
    Cvx::CFlags<LetterPieceFlag> flags;
    CutLocation leftCut = CutLocation::Clean;
    CutLocation rightCut = CutLocation::Clean;
};

inline bool IsCutThroughInk(const CLetterPiece& piece) {
    return piece.flags.HasAny({LetterPieceFlag::InkCutLeft, LetterPieceFlag::InkCutRight});
}

}  // namespace Draveth
