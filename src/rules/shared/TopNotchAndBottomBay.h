#pragma once

#include <optional>

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The top, from the left half's upper left to the right half's upper right, and the bottom, from the right half's
/// lower right to the left half's lower left.
struct CTopAndBottom {
    CSingleContourPart top;
    CSingleContourPart bottom;
};

/// The top and the bottom; nothing, once the pair is marked as not to be scored, for an image lower or narrower than
/// ten pixels or one with neither a top nor a bottom.
std::optional<CTopAndBottom> TopAndBottomOrNoScore(CDiffRun& run);

/// Whether a stretch bends in deeper than the pen allows, or in bold type than a fifth of the height. A wide test lets
/// a bend deeper than a fifth of the height pass in any type. A missing stretch does not bend.
bool IsDeepBend(const CDiffRun& run, const CSingleContourPart& stretch, int direction, bool isWide);

/// How far right of the middle a place lies, in widths less one pixel.
void PushRightOfMiddle(CDiffRun& run, const CContourPixel& place);

/// The direction of the contour inside a deep notch in the top, between the corners of the halves of its box, from
/// four steps before the place where a ray down from the notch's middle meets the left corner's piece to four steps
/// after it; undefined where there is none.
void PushTopNotchDirection(CDiffRun& run, const CSingleContourPart& top);

/// For a deeply bent bottom: how far right of the middle its top lies, and the direction of the contour inside its
/// bay, seen as in the top's notch but from below, from the right corner's piece and the other way round.
void PushBottomBay(CDiffRun& run, const CSingleContourPart& bottom);

}  // namespace Draveth::Rules
