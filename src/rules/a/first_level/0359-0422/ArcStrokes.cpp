#include "rules/a/first_level/0359-0422/ArcStrokes.h"

#include "classify/structural/rules/RuleContext.h"

namespace Draveth::Rules {

bool IsSmallRemainder(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return true;
    run.Context().TouchImage();
    const CImageRect frame = run.Frame();
    const CConnectedContour piece = rest.OuterContours().LargestContour();
    if (ContourWidth(piece) > 256_fx * Width(frame))
        return false;
    if (ContourHeight(piece) > 235_fx * Height(frame))
        return false;
    const int restInk = rest.BlackPixelCount(frame);
    const int characterInk = run.BlackPixelCount(frame);
    if (IntDivideToFixed(restInk, characterInk) > 81_fx)
        return false;
    if (IntDivideToFixed(piece.ContourArea(), characterInk) > 51_fx)
        return false;
    return rest.Image()->HasNoLargeContour(frame);
}

bool IsDefinedArc(const CImageArc& arc) {
    return !arc.IsUndefined();
}

bool IsTallArc(const CFirstLevelRun& run, const CImageArc& arc) {
    if (arc.IsUndefined())
        return false;
    const int arcRows = arc.owner->Descriptor().Rows();
    return Pixels(arcRows) / run.Height() >= 409_fx;
}

}  // namespace Draveth::Rules
