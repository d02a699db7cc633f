#pragma once

#include "platform/corvix/Flags.h"
#include "platform/corvix/Rational.h"
#include "platform/corvix/Rect.h"

#include <cstdint>

namespace Draveth {

/// Facts about one particular line, as opposed to the way it is printed (LineType).
enum class LineFlag : uint16_t {
    WholeLine = 0x1,         ///< a whole printed line, not a line derived from a fragment
    SingleWord = 0x2,        ///< the line is one word: its spaces are fixed
    WordContinues = 0x4,     ///< the last word goes on beyond the end of this line's image
    MayBeMatrixPrint = 0x8,  ///< the flooding check and the matrix-print hypotheses apply
    MayBeOcrA = 0x10,
    OnSolidBlack = 0x20,  ///< a solid black object spans the line: the text is probably inverted
    Flooded = 0x40,       ///< the dots of matrix print were joined in this image
    FirstInBlock = 0x80,  ///< no line above can have left ink at its top: a high piece may hold a lower one's letter
    LastInBlock = 0x100,
    Photographed = 0x200,  ///< the page comes from a camera
};

using CLineFlags = Cvx::CFlags<LineFlag>;

/// Where a line stands and how large it is. Rows, columns and the resolution are those of the line image,
/// that is of the page multiplied by `scale`.
struct CLineDescription {
    int lineNumber = 1;             ///< on the page, from 1
    int previousLineNumber = -1;    ///< the last line before this one that had any words, or -1
    int blockPosition = 0;          ///< index among the page's blocks that have lines
    Cvx::CPoint origin{};           ///< the image's top left corner on the scaled page, its column stretched too
    int baseLine = 0;               ///< first row below the letter bodies; at least 1
    int height = 0;                 ///< of small letters without ascenders; at least 1
    int topRow = 0;                 ///< ink at or above this row may belong to the line above
    int bottomRow = 0;              ///< ink that reaches this row may belong to the line below
    Cvx::rational resolution{300};  ///< pixels per inch
    Cvx::rational scale{1};         ///< image pixels per page pixel: 2 to the power scaleExponent
    Cvx::rational stretch{1};       ///< horizontal scale alone; 1 unless a hypothesis stretched the image
    int strokeMark = 0;             ///< pixels taken off every stroke; negative when strokes were thickened
    int inkGrowth = 0;              ///< columns added to the ink where the dots of matrix print were joined
    CLineFlags flags;
    int scaleExponent = 0;
    Cvx::rational pageSkew{0};  ///< the fraction that the block image reports
};

}  // namespace Draveth
