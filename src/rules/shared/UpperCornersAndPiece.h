#pragma once

#include "rules/kit/DiffRun.h"

// Steps on the upper corners and the piece that holds them that rules of both modules take alike.

namespace Draveth::Rules {

/// The strip at the top of the image down to a share of its height, measured along the right side.
CImageRect TopStrip(const CDiffRun& run, CFixedNumber depth);

/// The bottom of the image, its upper left and upper right corners, and the top from the one corner to the other.
struct CUpperCorners {
    CContourPixel bottom;
    CContourPixel left;
    CContourPixel right;
    CSingleContourPart top;

    /// Whether one piece holds both corners but not the bottom.
    bool AreOnUpperPiece() const { return !(bottom.SameContour(left) || !left.SameContour(right)); }
};
CUpperCorners UpperCornersOf(const CDiffRun& run);
/// The height of a piece in pen widths, and its proportions.
void PushPieceSize(CDiffRun& run, const CConnectedContour& piece);

/// The piece that holds the upper left corner, its lower corners and the side from the right one to the left one.
struct CUpperPiece {
    CConnectedContour piece;
    CContourPixel lowerRightCorner;
    CContourPixel lowerLeftCorner;
    CSingleContourPart lowerSide;
};
/// Pushes the size of the piece that holds the upper left corner, and gives it with its lower corners and side.
CUpperPiece PushUpperPieceSize(CDiffRun& run, const CContourPixel& upperLeft);

/// How far the bottom of the bay in the lower side of a piece lies left of its middle, that of the upper side's bay
/// right of it, and how far apart the two lie.
void PushBaysAroundMiddle(CDiffRun& run, const CConnectedContour& piece, const CSingleContourPart& lowerSide,
                          const CSingleContourPart& upperSide);

/// The bay in the top and how the upper corners differ in height; for a piece that holds both upper corners but not
/// the bottom, its proportions and the bays and dents of its sides. A piece whose upper ends both lie farther right
/// than its lower ones, with a bay in its lower or upper side or, if asked, with none, is the first reading; otherwise
/// how far they lean. Then the distances and weights.
void PushUpperPieceWithBothSides(CDiffRun& run, bool leanAloneSettles);
/// As that, with only the bay and dent of the lower side; the side must sink below its chord unless the lean alone is
/// asked to settle.
void PushUpperPieceWithLowerSide(CDiffRun& run, bool leanAloneSettles);

/// Settles the pair without features. Three pieces, with the left half's top on neither the right half's top nor the
/// bottom one, are the second reading, and so is one upper piece with a deep bay from the left or the right. An upper
/// piece whose bays from below and above lie apart in a wide piece, or one above the other, is the first reading.
/// Without one upper piece beside one other the features are emptied if asked.
void SettleByUpperPieceBays(CDiffRun& run, bool emptiesWithoutUpperPiece);

/// Of a low top piece: deep bays from above and below with the upper one more than a pixel right of the lower one are
/// the first reading; a deep bay from above only, near or left of the piece's middle, the second. True when they
/// settle the pair.
bool SettlesByTopPieceBays(CDiffRun& run, const CConnectedContour& topPiece);

/// How far the lowest pixel of the right half lies below the rightmost pixel of the bottom half, and how far the latter
/// lies right of the former, in the width less a pixel.
void PushLowerRightCorner(CDiffRun& run);

/// How far the top between its upper left and upper right sinks below its chord, in its width and a pixel.
void PushTopSag(CDiffRun& run);

/// How far the image reaches below the base line, in its height.
void PushReachBelowLine(CDiffRun& run);

/// The left and right sides of the bottom piece, between rays from the sides of its box at a quarter and at nine
/// tenths of its height.
struct CBottomPieceSides {
    CSingleContourPart left;
    CSingleContourPart right;
};
/// How the bottom piece's sides bend, where the bottom of its top lies against the middle of its base, and how low the
/// image reaches below the line. Straight sides near the image's edges with a plain right side are the second reading:
/// true when they settle the pair. The sides are kept for further measures.
bool SettlesByBottomPieceSides(CDiffRun& run, CBottomPieceSides& sides);

/// How much longer a piece is along one direction than along another, each extent and a pixel.
void PushExtentRatio(CDiffRun& run, const CConnectedContour& piece, int along, int across);

/// The sides of a piece from its leftmost pixel to its rightmost, over the top, and back along the bottom.
struct CPieceSides {
    CSingleContourPart upper;
    CSingleContourPart lower;
};
CPieceSides SidesOf(const CConnectedContour& piece);

/// The pixels of a piece that reach farthest down and up at its right and at its left.
struct CPieceEnds {
    CContourPixel lowerRight;
    CContourPixel lowerLeft;
    CContourPixel upperRight;
    CContourPixel upperLeft;
};
CPieceEnds EndsOf(const CConnectedContour& piece);
/// Whether the piece's upper ends both lie farther right than its lower ones.
bool LeansRight(const CPieceEnds& ends);
/// How far right of its lower ends the upper ends lie, in pen widths.
void PushLean(CDiffRun& run, const CPieceEnds& ends);

}  // namespace Draveth::Rules
