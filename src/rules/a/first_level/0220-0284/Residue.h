#pragma once

#include <optional>

#include "rules/kit/FirstLevelRun.h"

// What the rules for slanted strokes share.

namespace Draveth::Rules {

/// How much may be left of a character: its share of the ink in 1024ths, and the largest piece's shares of the
/// character's width and height, both below which the rest is small whatever else it holds.
struct CSmallResidue {
    int inkShare;
    CFixedNumber pieceWidth;
    CFixedNumber pieceHeight;
};

/// Nothing is left, or a little ink whose largest piece is small or which has no large piece.
bool IsResidueSmall(const CFirstLevelRun& run, const CImageView& rest, const CSmallResidue& limits);

/// The first stick reaches no farther right than the second.
bool RightEndsInOrder(const CImageStick& first, const CImageStick& second);

/// The line from one edge pixel to another, where both were found at different places and its direction lies within
/// `span` degrees on from `first`, turning clockwise; the slant along which a stroke is sought.
std::optional<CImageLine> SlantBetween(const CContourPixel& from, const CContourPixel& to, int first, int span);

}  // namespace Draveth::Rules
