#pragma once

#include "rules/a/first_level/0071-0166/MainPiece.h"

// The stages that the rules for a stem with bars on its right share: the same measures with the same constants.

namespace Draveth::Rules {

/// The character stands on the base line, reaches well above it and is neither very narrow nor very wide.
bool IsCapitalOnLine(const CFirstLevelRun& run, const CImageView& work);

/// Most of a character is gone when what is left has no large piece and little ink. The largest piece is the one with
/// the largest area, or the one with the longest diameter.
struct CRestLimits {
    CConnectedContour (CMultipleContourParts::*largestPiece)() const;
    CFixedNumber pieceArea;  ///< of the character's ink
    CFixedNumber ink;        ///< likewise
};
bool IsRestNegligible(const CFirstLevelRun& run, const CImageView& rest, const CRestLimits& limits);
/// Takes a stroke away from the working image, and tells whether little is left then.
bool LeavesLittleWithout(const CFirstLevelRun& run, CImageView& work, const CImageStick& stroke,
                         const CRestLimits& limits);

/// A flat stick from the outline's pixel nearest to the middle of the top; none when that pixel lies low.
CImageStick FindTopBar(const CFirstLevelRun& run, const CImageView& image);

/// A stick that runs along the contour from its extreme pixel in a direction, for about a seventh of the height.
struct CContourStretch {
    int direction;
    bool backward;    ///< the stretch ends at the extreme pixel instead of starting there
    int extraLength;  ///< pixels added to the seventh
    int leftShift;    ///< of the start, from the pixel half way along
    int dif;
};
CImageStick FindAlongContour(const CFirstLevelRun& run, const CImageView& image, const CContourStretch& stretch);

/// The stem: nearly as tall as the frame and ending well left of the ink's right side.
bool IsFullStem(const CFirstLevelRun& run, const CImageStick& stick);
/// A short stroke, neither taller nor wider than half the character.
bool IsSmallStroke(const CFirstLevelRun& run, const CImageStick& stick);
/// The main piece of a stroke on the right: not tall, ending between a sixth and three fifths above the bottom and
/// starting between a sixth and less than half below the top.
bool IsMiddleRightStroke(const CFirstLevelRun& run, const CImageStick& stick);

/// The bar ends right of the stem's right side and starts close to it.
bool StartsAtStem(const CFirstLevelRun& run, const CImageStick& bar, const CImageStick& stem);
/// The bar reaches farther right than the stem.
bool EndsRightOf(const CImageStick& bar, const CImageStick& stem);
/// The middle bar starts close to the stem, reaches farther right at both ends, and sits between a seventh and half
/// of the height below the stem's top.
bool IsMiddleBarOfStem(const CFirstLevelRun& run, const CImageStick& bar, const CImageStick& stem);
/// Whether the bar reaches farther right than the other and the ink of a band of the frame stops well short of the
/// ink's right side, so that the longer bar sticks out alone.
bool SticksOutAlone(const CFirstLevelRun& run, const CImageStick& bar, const CImageStick& other, CFixedNumber bandTop,
                    CFixedNumber bandBottom);
/// The middle bar lies below the top bar, and does not stick out alone at the top.
bool IsBelowTopBar(const CFirstLevelRun& run, const CImageStick& middle, const CImageStick& top);
/// The stroke reaches at least as high as the bar.
bool ReachesBarTop(const CImageStick& bar, const CImageStick& stroke);

}  // namespace Draveth::Rules
