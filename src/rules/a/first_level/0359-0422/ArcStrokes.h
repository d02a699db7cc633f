#pragma once

#include "rules/kit/FirstLevelRun.h"

// Tests on what is left of a character when arcs are cut away from a copy of it, shared by several rules.

namespace Draveth::Rules {

/// Whether the image is empty or only a small remainder of the character: its largest piece narrow and low against
/// the character's frame, with little of the character's ink, and no large piece at all.
bool IsSmallRemainder(const CFirstLevelRun& run, const CImageView& rest);

/// Whether an arc was found.
bool IsDefinedArc(const CImageArc& arc);

/// Whether an arc was found whose own image is at least four tenths as tall as the character.
bool IsTallArc(const CFirstLevelRun& run, const CImageArc& arc);

}  // namespace Draveth::Rules
