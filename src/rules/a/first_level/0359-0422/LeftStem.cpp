/*
 * Finds an upright stroke at the left of an image and tests sticks as stems or as foot bars. Both
 * of these tests turn down an undefined stick themselves, so a search result can be passed in
 * directly. The comparison of two sticks makes no such check, so its caller must know that both
 * were found.
 */
#include "rules/a/first_level/0359-0422/LeftStem.h"

#include "classify/structural/rules/RuleContext.h"

namespace Draveth::Rules {

CImageStick FindLeftStem(const CImageView& image) {
    const CImagePoint leftMiddle = image.Frame().LeftSide().InterpolatePoint(512_fx);
    // The frame's side may hold no ink at half height, so the search starts from the outline pixel
    // nearest to that point.
    const CContourPixel start = image.OuterContours().NearestPixel(leftMiddle);
    return FindStick(image, {.direction = 90, .startPoint = start.Point(), .side = true, .end = false});
}

bool IsLeftStem(const CFirstLevelRun& run, const CImageStick& stick) {
    if (stick.IsUndefined())
        return false;
    run.Context().TouchImage();
    // The length is truncated first: in a frame of 40 rows a length of 32.0 passes, while 31.9
    // counts as 31 and fails.
    if (Pixels(TruncateDouble(stick.Length())) < 819_fx * Height(run.Frame()))
        return false;
    const CImageView ink = InkOf(stick);
    if (Width(ink.Frame()) / run.RasterWidth() > 583_fx)
        return false;
    if (ink.CountContours(2048_fx) > 2)
        return false;
    const CImageRect box = run.ImageRect();
    const int rightEdge = CPlace(ink.Extreme(0)).X();
    const int middle = (box.right + box.left) / 2;
    Check(middle != CImagePoint::UndefinedX);
    // The difference is negative for ink that ends left of the middle, which passes. At a width of
    // 40, ink may end 5 columns right of the middle but not 7.
    if (Pixels(rightEdge - middle) / run.Width() > 153_fx)
        return false;
    // Only the band from 0.3 to 0.7 of the height is measured, so flared ends do not count as a
    // bay.
    const CImageRect middleBand = ink.Frame().SubRect(0_fx, 307_fx, 1024_fx, 716_fx);
    const CContourPixel lowerLeft = ink.Extreme(middleBand, 140);
    const CContourPixel upperLeft = ink.Extreme(middleBand, -140);
    // Never true, `!upperLeft`: it is searched for in the same band as the lower left pixel, among the same pixels.
    if (!lowerLeft || !upperLeft)
        return true;
    // Size and place have passed by now and only a bay can overturn them, so a stretch that cannot
    // be formed accepts the stick.
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (!leftSide)
        return true;
    const CFixedNumber stickWidth = FixedFromDouble(stick.Width());
    if (leftSide.ConcavityDepth(0, Bend::Left) / stickWidth <= 727_fx)
        return true;
    // At a width of 4, a bay of 3 is too deep (768 against 727) and fails. A width of 2.9 is
    // truncated to 2 and passes whatever its bay.
    if (Pixels(TruncateDouble(stick.Width())) > 2_px)
        return false;
    return true;
}

bool IsFootBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (stick.IsUndefined())
        return false;
    run.Context().TouchImage();
    if (Pixels(TruncateDouble(stick.Length())) > 716_fx * run.RasterWidth())
        return false;
    const CImageRect box = run.ImageRect();
    const CImageView ink = InkOf(stick);
    if (Pixels(box.bottom - ink.Frame().bottom) / run.Height() > 102_fx)
        return false;
    const int leftEdge = CPlace(ink.Extreme(180)).X();
    return Pixels(leftEdge - box.left) / run.Width() <= 204_fx;
}

bool EndsLeftOf(const CImageStick& stick, const CImageStick& other) {
    const CImageRect otherFrame = other.Source()->Rect();
    const CImageRect ownFrame = stick.Source()->Rect();
    // Only the right edges count; equal edges give false.
    return ownFrame.right - otherFrame.right < 0;
}

}  // namespace Draveth::Rules
