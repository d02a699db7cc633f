#pragma once

#include "rules/kit/FirstLevelRun.h"

// The stages that the rules for a stem with arcs on its right share.

namespace Draveth::Rules::StemAndArcs {

/// The outline's pixel of the image nearest to a point.
CContourPixel NearestOnOutline(const CImageView& image, CImagePoint point);
/// The stick's length in whole pixels.
CFixedNumber StickLength(const CImageStick& stick);

/// The image is at least three fifths of a letter tall, and its ink ends little above the base line and rises well
/// above it.
bool IsTallOnLine(const CFirstLevelRun& run, const CImageView& image);

/// Little is left when the rest is empty, or its largest piece is small against the frame (`pieceShare` of its width
/// and of its height), it has little of the character's ink and no piece longer than a fifth of the frame.
bool IsRestNegligible(const CFirstLevelRun& run, const CImageView& rest, CFixedNumber pieceShare);

/// The stem, sought down from the outline's pixel nearest to the middle of the frame's left side.
CImageStick FindStem(const CImageView& image);
/// A flat stick from the outline's pixel nearest to the frame's lower left corner, and one from the upper left.
CImageStick FindBottomBar(const CImageView& image);
CImageStick FindTopBar(const CImageView& image);

/// How long a bottom bar may be, in widths of the frame, and how far its foot may end above the character's.
struct CBottomBarLimits {
    CFixedNumber length;
    CFixedNumber rise;
};
/// The bottom bar is not too long, reaches the bottom of the character and starts at its left side.
bool IsBottomBar(const CFirstLevelRun& run, const CImageStick& stick, const CBottomBarLimits& limits);
/// The top bar is not tall.
bool IsTopBar(const CFirstLevelRun& run, const CImageStick& stick);
/// The bar starts no farther right than the stem and ends farther right.
bool CrossesStem(const CImageStick& stem, const CImageStick& bar);

/// The limits of a rule's remainder and bottom bar tests.
struct CArcRuleLimits {
    CFixedNumber pieceShare;
    CBottomBarLimits bottomBar;
};
using TopBarSearch = CImageStick(const CFirstLevelRun& run);
/// Once the stem and the arcs are taken away: approves when little is left; else takes away a bottom bar that
/// crosses the stem, and approves when little is left then; else takes away a top bar, and approves when little is
/// left after that.
CDecision DecideOnBars(const CFirstLevelRun& run, CImageView work, const CImageStick& stem,
                       const CArcRuleLimits& limits, TopBarSearch* findTopBar);

}  // namespace Draveth::Rules::StemAndArcs
