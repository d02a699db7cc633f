/*
 * Measures a character's ink and the strokes found in it, so that rules can tell a stem with bars.
 * The finders return a stick, which may be empty, and the checks compare the extreme pixels of
 * sticks' ink, mostly as shares of the character's size in 1024ths. IsFullStem, IsSmallStroke and
 * IsMiddleRightStroke refuse an empty stick; the checks that take two sticks make no such test and
 * rely on the caller for it. LeavesLittleWithout changes its caller's image, so successive calls
 * take away one stroke after another.
 */
#include "rules/a/first_level/0071-0166/StemAndBars.h"

namespace Draveth::Rules {

bool IsCapitalOnLine(const CFirstLevelRun& run, const CImageView& work) {
    if (work.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    const CImageRect box = run.ImageRect();
    // Positive when the ink ends above the base row, negative when it hangs below. With a box 40
    // high, 10 rows either way still pass and 11 do not.
    const CFixedNumber lift = Pixels(run.BaseRow() - box.bottom) / Height(box);
    if (Abs(lift) > 256_fx)
        return false;
    const CFixedNumber ascent = Pixels(run.BaseRow() - box.top) / run.LetterHeight();
    if (ascent < 665_fx)
        return false;
    // Width over height plus width stays between 0 and 1: a box 20 wide and 40 high gives 341.
    const CFixedNumber widthShare = Width(box) / (Height(box) + Width(box));
    if (widthShare < 184_fx || widthShare > 563_fx)
        return false;
    return true;
}

bool IsRestNegligible(const CFirstLevelRun& run, const CImageView& rest, const CRestLimits& limits) {
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = run.Frame();
    // Both shares divide by the ink of the whole character, so the limits keep their meaning as
    // strokes are taken away.
    const int ink = run.BlackPixelCount(frame);
    const int pieceArea = (rest.OuterContours().*limits.largestPiece)().ContourArea();
    if (IntDivideToFixed(pieceArea, ink) > limits.pieceArea)
        return false;
    if (IntDivideToFixed(rest.BlackPixelCount(frame), ink) > limits.ink)
        return false;
    return rest.Image()->HasNoLargeContour(frame);
}

bool LeavesLittleWithout(const CFirstLevelRun& run, CImageView& work, const CImageStick& stroke,
                         const CRestLimits& limits) {
    // The caller's image stays reduced even when the answer is false.
    work = work.Without(InkOf(stroke));
    return IsRestNegligible(run, work, limits);
}

CImageStick FindTopBar(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel top = image.OuterContours().NearestPixel(image.Frame().TopSide().Midpoint());
    const CImageRect box = run.ImageRect();
    if (FromTop(box, top) / Height(box) > 133_fx)
        return {};
    // One row down starts the search inside the bar rather than on its edge; a bar one pixel thick
    // has no ink there, so the contour pixel itself serves.
    const CImagePoint below = CImagePoint::Make(top.X(), top.Y() + 1);
    const CImagePoint start = run.IsBlackAt(below) ? below : top.Point();
    return FindStick(image, {.direction = 0, .startPoint = start, .side = true});
}

CImageStick FindAlongContour(const CFirstLevelRun& run, const CImageView& image, const CContourStretch& stretch) {
    const CContourPixel extreme = image.Extreme(stretch.direction);
    const int seventh = FixedRound(run.RasterHeight() / 7_px);
    // The minimum keeps a usable stretch on small characters or with a negative extra: a height of
    // 42 and an extra of -4 give 2, raised to 3.
    const int length = Max(seventh + stretch.extraLength, 3);
    const CSingleContourPart part =
        stretch.backward ? Between(extreme.Prev(length), extreme) : Between(extreme, extreme.Next(length));
    // Straight down is the fallback when no stretch forms.
    const int direction = part ? part.Direction() : 90;
    const int halfLength = FixedRound(Pixels(length) * 512_fx);
    const CContourPixel middle = stretch.backward ? extreme.Prev(halfLength) : extreme.Next(halfLength);
    const CImagePoint start = CImagePoint::Make(middle.X() - stretch.leftShift, middle.Y());
    return FindStick(image, {.direction = direction, .dif = stretch.dif, .startPoint = start, .side = true});
}

bool IsFullStem(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    if (ink.RasterHeight() < 768_fx * Height(run.Frame()))
        return false;
    // Leaves room for the bars: in a raster 30 wide, 12 columns right of the stem are enough and
    // 11 are not.
    if (FromRight(run.ImageRect(), ink.Extreme(0)) / run.RasterWidth() < 409_fx)
        return false;
    return true;
}

bool IsSmallStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    if (ink.RasterHeight() / run.RasterHeight() > 512_fx)
        return false;
    if (ink.RasterWidth() / run.RasterWidth() > 512_fx)
        return false;
    return true;
}

bool IsMiddleRightStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView piece = MainPieceOf(stick);
    const CFixedNumber height = run.RasterHeight();
    if (piece.RasterHeight() / height > 768_fx)
        return false;
    const CImageRect frame = run.Frame();
    // At a height of 40, the piece may end 6 to 24 rows above the bottom and start 6 to 17 below
    // the top.
    const CFixedNumber bottomLift = FromBottom(frame, piece.Extreme(90)) / height;
    if (bottomLift > 614_fx || bottomLift < 153_fx)
        return false;
    const CFixedNumber topDrop = FromTop(frame, piece.Extreme(-90)) / height;
    if (topDrop > 460_fx || topDrop < 153_fx)
        return false;
    return true;
}

bool StartsAtStem(const CFirstLevelRun& run, const CImageStick& bar, const CImageStick& stem) {
    const CImageView barInk = InkOf(bar);
    const CImageView stemInk = InkOf(stem);
    if (DeltaX(stemInk.Extreme(0), barInk.Extreme(0)) >= 0_px)
        return false;
    // A bar that overlaps the stem gives a negative gap and passes; only a gap over a tenth of the
    // width fails.
    if (DeltaX(barInk.Extreme(180), stemInk.Extreme(0)) / run.RasterWidth() > 102_fx)
        return false;
    return true;
}

bool EndsRightOf(const CImageStick& bar, const CImageStick& stem) {
    return DeltaX(InkOf(bar).Extreme(0), InkOf(stem).Extreme(0)) > 0_px;
}

bool IsMiddleBarOfStem(const CFirstLevelRun& run, const CImageStick& bar, const CImageStick& stem) {
    const CImageView barInk = InkOf(bar);
    const CImageView stemInk = InkOf(stem);
    if (DeltaX(stemInk.Extreme(0), barInk.Extreme(0)) >= 0_px)
        return false;
    // Equal left ends pass.
    if (DeltaX(stemInk.Extreme(180), barInk.Extreme(180)) > 0_px)
        return false;
    if (DeltaX(barInk.Extreme(180), stemInk.Extreme(0)) / run.RasterWidth() > 225_fx)
        return false;
    const CFixedNumber drop = DeltaY(barInk.Extreme(-90), stemInk.Extreme(-90)) / run.RasterHeight();
    if (drop > 512_fx || drop < 153_fx)
        return false;
    return true;
}

bool SticksOutAlone(const CFirstLevelRun& run, const CImageStick& bar, const CImageStick& other, CFixedNumber bandTop,
                    CFixedNumber bandBottom) {
    // The band is measured on the whole character's ink, not on either stick.
    const CContourPixel bandEnd = run.Extreme(run.Frame().SubRect(0_fx, bandTop, 1024_fx, bandBottom), 0);
    return DeltaX(InkOf(bar).Extreme(0), InkOf(other).Extreme(0)) > 0_px &&
           FromRight(run.ImageRect(), bandEnd) / run.RasterWidth() > 291_fx;
}

bool IsBelowTopBar(const CFirstLevelRun& run, const CImageStick& middle, const CImageStick& top) {
    if (SticksOutAlone(run, middle, top, 0_fx, 204_fx))
        return false;
    // Strict: a shared row already fails.
    return DeltaY(InkOf(top).Extreme(90), InkOf(middle).Extreme(-90)) < 0_px;
}

bool ReachesBarTop(const CImageStick& bar, const CImageStick& stroke) {
    // Rows grow downwards, so a stroke level with the bar's top gives zero and passes.
    return DeltaY(InkOf(bar).Extreme(-90), InkOf(stroke).Extreme(-90)) >= 0_px;
}

}  // namespace Draveth::Rules
