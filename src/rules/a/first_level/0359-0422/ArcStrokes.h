#pragma once

#include <optional>

#include "rules/kit/FirstLevelRun.h"

// Tests on what is left of a character when arcs are cut away from a copy of it, shared by several rules.

namespace Draveth::Rules {

/// How little of the character a remainder may keep: its largest piece's width and height in the frame's, and its ink
/// in the character's. Below `tinyInk`, where given, large pieces do not matter; where `area` is given, the largest
/// piece's area in the character's ink may not exceed it either.
struct CRemainderLimits {
    CFixedNumber width;
    CFixedNumber height;
    CFixedNumber ink;
    std::optional<CFixedNumber> tinyInk;
    std::optional<CFixedNumber> area;
};

/// Whether the image is empty or keeps no more of the character than the limits allow, and no large piece at all
/// unless its ink is below `tinyInk`.
bool IsSmallRest(const CFirstLevelRun& run, const CImageView& rest, const CRemainderLimits& limits);

/// Whether the image is empty or only a small remainder of the character: its largest piece narrow and low against
/// the character's frame, with little of the character's ink, and no large piece at all.
bool IsSmallRemainder(const CFirstLevelRun& run, const CImageView& rest);

/// Whether an arc was found.
bool IsDefinedArc(const CImageArc& arc);

/// Whether an arc was found whose own image is at least four tenths as tall as the character.
bool IsTallArc(const CFirstLevelRun& run, const CImageArc& arc);

}  // namespace Draveth::Rules
