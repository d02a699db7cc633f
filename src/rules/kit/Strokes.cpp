/*
 * Connects image views with sticks and arcs, and judges the ink left once strokes are removed.
 */
#include "rules/kit/Strokes.h"

namespace Draveth::Rules {

CImageView InkOf(const CImageStick& stick) {
    return CImageView(stick.Source());
}

CImageView InkOf(const CImageArc& arc) {
    Check(!arc.IsUndefined());
    return CImageView(arc.owner);
}

CImageStick FindStick(const CImageView& image, const CStickExtractionParams& params) {
    return Draveth::FindStick(image.Image(), params);
}

CImageArc ArcBehind(const CImageView& image, const CSingleContourPart& stretch, int pixelsBefore, int pixelsAfter) {
    if (!stretch)
        return {};
    // The excluded part is wider than the stretch, so pixels just past its ends cannot pass for
    // the opposite side. The arc itself is still built from the original stretch.
    const auto widened = Between(stretch.FirstPixel().Prev(pixelsBefore), stretch.LastPixel().Next(pixelsAfter));
    return CImageArc::FromPartWithHint(image.Image(), stretch, ContoursWithoutPart(widened));
}

bool IsNegligible(const CImageView& rest, const CImageView& character, const CResidueLimits& limits) {
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = character.Frame();
    const int ink = character.BlackPixelCount(frame);
    // With 200 black pixels in the character, 10 left over give 0.05, which passes a limit of
    // 0.05. Failing here spares the contour search below.
    if (IntDivideToFixed(rest.BlackPixelCount(frame), ink) > limits.ink)
        return false;

    const CConnectedContour piece = rest.OuterContours().LargestContour();
    return ContourWidth(piece) / character.Width() <= limits.width &&
           ContourHeight(piece) / character.Height() <= limits.height &&
           IntDivideToFixed(piece.ContourArea(), ink) <= limits.area && rest.Image()->HasNoLargeContour(frame);
}

}  // namespace Draveth::Rules
