#pragma once

#include "rules/kit/FirstLevelRun.h"

// What the rules of capital letters share: their place on the line, their serifs and their bowls.

namespace Draveth::Rules {

/// How far the bottom of ImageRect() lies above the base line, in heights.
CFixedNumber Lift(const CImageView& character);
/// Whether the top lies at least two thirds of a letter height above the base line.
bool ReachesCapitalHeight(const CImageView& character);
/// Whether the frame is lower than three fifths of a letter height.
bool IsStunted(const CImageView& character);

/// How far the top of some of the character's ink lies below its own. Huge when there is no such ink.
CFixedNumber DropBelowTop(const CImageView& character, const CImageView& ink);

/// The level stick that ends at the ink nearest to a corner. The image must have ink.
CImageStick FindSerif(const CImageView& image, CImagePoint corner);

/// As ArcBehind, but where the widened stretch just closes up, the other side is sought on all the rest of its contour.
CImageArc FitBowl(const CImageView& image, const CSingleContourPart& stretch, int pixelsBefore, int pixelsAfter);

}  // namespace Draveth::Rules
