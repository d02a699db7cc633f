#pragma once

#include "rules/kit/FirstLevelRun.h"

// For capitals made of an upright stem on the left and of bowls on its right.

namespace Draveth::Rules {

/// The character has a capital's height, stands within `maxLift` heights of the base line, and leaves both right
/// corners of its frame white.
CDecision TestPlaceAndRightCorners(const CFirstLevelRun& run, CFixedNumber maxLift);

/// How a left corner of the ink is cut off: the slope between its extremes to the left and up (or down), and the gap
/// between the corner of ImageRect() and the ink.
struct CBevel {
    CFixedNumber height;
    CFixedNumber width;
    CFixedNumber gap;
};
CBevel TopLeftBevel(const CImageView& character);
CBevel BottomLeftBevel(const CImageView& character);

/// The upright stick at the middle of the left side.
CImageStick FindStem(const CImageView& character);
/// The stem's ink is narrow, hangs together from top to bottom, and hardly passes the middle of the character.
CDecision TestStemInk(const CFirstLevelRun& run, const CImageView& ink);
/// Whether a stem at least three pixels wide has a deep bay in a stretch of its left side, which may be undefined.
bool IsStemNotched(const CImageStick& stem, const CSingleContourPart& leftSide);

/// Whether the extremes in two directions are the same point.
bool HasSharpCorner(const CImageView& image, int direction, int otherDirection);

/// Whether the rest has at most two pieces of any size, and none of them is long.
bool HasOnlyCrumbs(const CImageView& character, const CImageView& rest);

using RestTest = bool(const CImageView& character, const CImageView& rest);
/// Approves when the rest is negligible as it is, without the stem's lower serif, or without both serifs.
CDecision DecideOnRest(const CFirstLevelRun& run, CImageView rest, RestTest* isNegligible);

}  // namespace Draveth::Rules
