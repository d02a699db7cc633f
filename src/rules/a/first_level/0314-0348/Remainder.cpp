/*
 * Measures what is left against the whole character's frame and ink, refusing at the first limit
 * exceeded.
 */
#include "rules/a/first_level/0314-0348/Remainder.h"

namespace Draveth::Rules {

bool IsSpeckLeft(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = run.Frame();
    const CConnectedContour piece = rest.OuterContours().LargestContour();
    if (ContourWidth(piece) > 256_fx * Width(frame))
        return false;
    if (ContourHeight(piece) > 235_fx * Height(frame))
        return false;
    // The character's ink is the measure for both shares: at 1024 black pixels the rest may hold
    // 81 and the piece enclose 51.
    const int ink = run.BlackPixelCount(frame);
    if (IntDivideToFixed(rest.BlackPixelCount(frame), ink) > 81_fx)
        return false;
    if (IntDivideToFixed(piece.ContourArea(), ink) > 51_fx)
        return false;
    return rest.Image()->HasNoLargeContour(frame);
}

}  // namespace Draveth::Rules
