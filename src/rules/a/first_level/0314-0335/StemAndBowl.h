#pragma once

#include <optional>

#include "rules/kit/FirstLevelRun.h"

// The tests that the rules of a stem with a bowl beside it share, for a stem on either side.

namespace Draveth::Rules {

/// The side of the character on which the stem stands; the bowl lies on the other.
enum class StemSide { Left, Right };

/// Whether the stick is a stem: nearly as tall as the frame, not wide, of at most two pieces, its side towards the
/// bowl near the middle, and its left flank not hollowed deeper than the stick is thick.
bool IsStem(const CFirstLevelRun& run, const CImageStick& stem, StemSide side);

/// Whether the bowl reaches farther out than the stem on the bowl's side, is of a height like the stem's, and nearly
/// meets it.
bool IsBowlBesideStem(const CFirstLevelRun& run, const CImageStick& stem, const CImageArc& bowl, StemSide side);

/// The outline's pixel nearest to the box's corner below the bowl, where the outline comes within 286/1024 of the
/// width of the corner above the stem, which is square, and passes that below the bowl between 102/1024 and 532/1024
/// of the width away, which is rounded. None where the corners are otherwise.
std::optional<CContourPixel> RoundedCornerBelowBowl(const CMultipleContourParts& outlines, const CImageRect& box,
                                                    StemSide side);

}  // namespace Draveth::Rules
