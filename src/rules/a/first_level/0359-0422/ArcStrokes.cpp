/*
 * Judges whether what is left of a character after a cut is negligible, and whether an arc exists
 * and is tall enough. Shares are fixed-point numbers in which 1024 stands for one whole. The tests
 * of a rest run from its size to its ink and area, and the first limit exceeded ends them.
 */
#include "rules/a/first_level/0359-0422/ArcStrokes.h"

#include "classify/structural/rules/RuleContext.h"

namespace Draveth::Rules {

bool IsSmallRest(const CFirstLevelRun& run, const CImageView& rest, const CRemainderLimits& limits) {
    if (rest.IsEmpty())
        return true;
    run.Context().TouchImage();
    const CImageRect frame = run.Frame();
    const CConnectedContour piece = rest.OuterContours().LargestContour();
    if (ContourWidth(piece) > limits.width * Width(frame))
        return false;
    if (ContourHeight(piece) > limits.height * Height(frame))
        return false;
    const int restInk = rest.BlackPixelCount(frame);
    const int characterInk = run.BlackPixelCount(frame);
    const CFixedNumber inkShare = IntDivideToFixed(restInk, characterInk);
    if (inkShare > limits.ink)
        return false;
    // Tiny ink skips the area limit and the search for large contours, but not the width, height
    // and ink limits already passed.
    if (limits.tinyInk && inkShare < *limits.tinyInk)
        return true;
    if (limits.area && IntDivideToFixed(piece.ContourArea(), characterInk) > *limits.area)
        return false;
    return rest.Image()->HasNoLargeContour(frame);
}

bool IsSmallRemainder(const CFirstLevelRun& run, const CImageView& rest) {
    // With `tinyInk` unset there is no early acceptance by ink. In a frame 40 columns wide the
    // largest piece may take up 10 (256 of 1024).
    return IsSmallRest(run, rest, {.width = 256_fx, .height = 235_fx, .ink = 81_fx, .area = 51_fx});
}

bool IsDefinedArc(const CImageArc& arc) {
    return !arc.IsUndefined();
}

bool IsTallArc(const CFirstLevelRun& run, const CImageArc& arc) {
    // This must come first, because the owner is read below.
    if (arc.IsUndefined())
        return false;
    const int arcRows = arc.owner->Descriptor().Rows();
    return Pixels(arcRows) / run.Height() >= 409_fx;
}

}  // namespace Draveth::Rules
