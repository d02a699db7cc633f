// A stem about the middle with a bar across its top and another across its foot. The three strokes are taken away
// and hardly anything may be left.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The character is tall, stands on the base line, is slender without being a hairline, has no notch in its top
/// and no hole of its own up there.
bool IsCandidate(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect frame = work.Frame();
    if (Height(frame) < run.LetterHeight() * 614_fx)
        return false;
    if (Abs(Pixels(work.BaseRow() - frame.bottom)) > run.LetterHeight() * 307_fx)
        return false;
    const CImageRect box = run.ImageRect();
    const CFixedNumber widthShare = Width(box) / (Width(box) + Height(box));
    if (widthShare < 102_fx)
        return false;
    if (widthShare > 481_fx)
        return false;
    if (const auto top = Between(run.Extreme(-135), run.Extreme(-45))) {
        if (top.ConcavityDepth(90, Bend::Left) / run.RasterHeight() > 51_fx)
            return false;
    }
    const CConnectedContour outline = ContourOf(run.Extreme(-90));
    const CConnectedContour upperHole = outline.LargestChildContourInRect(box.SubRect(0_fx, 0_fx, 1024_fx, 358_fx));
    if (upperHole && upperHole.ContourArea() < -2)
        return false;
    return true;
}

/// Whether little is left: the strokes taken away reach the top and bottom tenths of the frame, and the rest has
/// little ink and no large piece.
bool IsRestNegligible(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = run.Frame();
    const CImageView removed = run.Without(rest);
    if (FromTop(frame, removed.Frame().TopLeft()) > Height(frame) / 10_px)
        return false;
    if (FromBottom(frame, removed.Frame().BottomLeft()) > Height(frame) / 10_px)
        return false;
    if (IntDivideToFixed(rest.BlackPixelCount(frame), run.BlackPixelCount(frame)) > 66_fx)
        return false;
    return rest.Image()->HasNoLargeContour(frame);
}

/// The stem, sought down from the outline's pixel nearest to the centre, as wide as the pen about the middle; none
/// when either side of the middle band is deeply hollowed.
CImageStick FindStem(const CFirstLevelRun& run, const CImageView& image) {
    const CImageRect box = run.ImageRect();
    const CImageRect middle = box.SubRect(0_fx, 245_fx, 1024_fx, 768_fx);
    if (const auto leftSide = Between(image.Extreme(middle, 100), image.Extreme(middle, -100))) {
        if (leftSide.ConcavityDepth(180, Bend::Right) / Width(box) > 225_fx)
            return {};
        if (leftSide.ConcavityDepth(0, Bend::Left) / run.RasterWidth() > 184_fx)
            return {};
    }
    if (const auto rightSide = Between(image.Extreme(middle, -80), image.Extreme(middle, 80))) {
        if (rightSide.ConcavityDepth(0, Bend::Right) / Width(box) > 225_fx)
            return {};
        if (rightSide.ConcavityDepth(0, Bend::Left) / run.RasterWidth() > 184_fx)
            return {};
    }
    const CPlace nearest = image.OuterContours().NearestPixel(image.Frame().Center());
    CImagePoint start = CImagePoint::Make(nearest.X() - 1, nearest.Y());
    if (!run.IsBlackAt(start)) {
        start = CImagePoint::Make(nearest.X() + 1, nearest.Y());
        if (!run.IsBlackAt(start))
            start = nearest;
    }
    const CFixedNumber pen = run.PenWidthInRect(image.Frame().SubRect(0_fx, 256_fx, 1024_fx, 829_fx));
    return FindStick(image, {.direction = 90, .startPoint = start, .side = false, .width = FixedToDouble(pen)});
}

/// The top bar, sought to the left from the outline's pixel nearest to the middle of the top.
CImageStick FindTopBar(const CImageView& image) {
    const CContourPixel start = image.OuterContours().NearestPixel(image.Frame().TopSide().InterpolatePoint(512_fx));
    return FindStick(image, {.direction = 180, .startPoint = start.Point(), .side = true});
}

/// The foot bar, sought to the left from the outline's pixel nearest to the middle of the bottom, mostly black.
CImageStick FindFootBar(const CImageView& image) {
    const CContourPixel start = image.OuterContours().NearestPixel(image.Frame().BottomSide().InterpolatePoint(512_fx));
    return FindStick(image, {.direction = 180, .startPoint = start.Point(), .side = false, .hf = true});
}

/// The stem is one piece with at most one hole, nearly as tall as the character, about the middle at its waist and
/// at its axis, and its left side about the middle runs straight up.
bool IsStem(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    if (ink.CountContours(1_px) > 1)
        return false;
    const CImageRect box = run.ImageRect();
    if (ink.RasterHeight() / Height(box) < 819_fx)
        return false;
    const CImageRect waist = ink.Frame().SubRect(0_fx, 256_fx, 1024_fx, 788_fx);
    const CContourPixel waistRight = ink.Extreme(waist, 0);
    const CContourPixel waistLeft = ink.Extreme(waist, 180);
    if (!waistRight || !waistLeft)
        return false;
    const CFixedNumber waistMargins = FromRight(box, waistRight) / FromLeft(box, waistLeft);
    if (waistMargins < 512_fx)
        return false;
    if (waistMargins > 2048_fx)
        return false;
    if (ContourOf(ink.Extreme(0)).HoleCountAll() > 1)
        return false;
    const CImageView band = ink.CroppedTo(ink.Frame().SubRect(0_fx, 235_fx, 1024_fx, 716_fx));
    if (const auto leftSide = Between(band.Extreme(135), band.Extreme(-125))) {
        const int direction = leftSide.Direction();
        // Never true: a fitted direction is always an angle of -180 to 180, so a formed side always has one.
        if (direction == UndefinedDirection)
            return false;
        if (NormalizeAngle360(direction + 99) > 18)
            return false;
    }
    const CPlace axis = CImagePoint::Make(RoundDouble(stick.X()), RoundDouble(stick.Y()));
    const CFixedNumber axisMargins = FromRight(box, axis) / FromLeft(box, axis);
    if (axisMargins < 440_fx)
        return false;
    if (axisMargins > 1536_fx)
        return false;
    return true;
}

/// The top bar lies well above the centre, is one piece with a straight top and bottom, its left end is not far in,
/// and the outline met from the left side's middle has balanced shallow bays; a bar whose lower right end hangs
/// down must not end in its frame's last column.
bool IsTopBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CFixedNumber rows = run.RasterHeight();
    if (DeltaY(run.Frame().Center(), ink.Extreme(90)) / rows < 143_fx)
        return false;
    if (ink.CountContours(1_px) > 1)
        return false;
    if (const auto top = Between(ink.Extreme(-170), ink.Extreme(-10))) {
        if (top.ConcavityDepth(90, Bend::Left) / rows > 53_fx)
            return false;
    }
    if (const auto bottom = Between(ink.Extreme(45), ink.Extreme(135))) {
        if (bottom.ConcavityDepth(-90, Bend::Left) / rows > 73_fx)
            return false;
    }
    const CImageRect box = run.ImageRect();
    const CImagePoint sideMiddle = box.LeftSide().PointAt(512_fx);
    const auto leftOutline = Between(run.Hit(sideMiddle, 0), run.Exit(sideMiddle, 0));
    if (leftOutline) {
        const CFixedNumber leftBay = leftOutline.ConcavityDepth(180, Bend::Right);
        const CFixedNumber rightBay = leftOutline.ConcavityDepth(0, Bend::Right);
        if (leftBay != 0_fx) {
            const CFixedNumber bays = rightBay / leftBay;
            if (bays < 348_fx)
                return false;
            if (bays > 2048_fx)
                return false;
            if (FromTop(run.Frame(), leftOutline.ExtremePixel(-90)) / rows > 51_fx)
                return false;
            if (leftOutline.ConcavityDepth(0, Bend::Left) / rows > 71_fx)
                return false;
            if (leftOutline.ConcavityDepth(180, Bend::Left) / rows > 90_fx)
                return false;
        }
    }
    if (FromLeft(box, ink.Extreme(-170)) / FromRight(box, ink.Extreme(-10)) < 256_fx)
        return false;
    const CContourPixel lowerRight = ink.Extreme(40);
    const CContourPixel lowerLeft = ink.Extreme(140);
    if (DeltaY(lowerRight, lowerLeft) / rows <= 92_fx)
        return true;
    return lowerRight.X() != ink.Frame().right;
}

/// The foot bar lies well below the centre and reaches the bottom and the right side of the character.
bool IsFootBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CFixedNumber rows = run.RasterHeight();
    if (DeltaY(ink.Extreme(-90), run.Frame().Center()) / rows < 174_fx)
        return false;
    const CImageRect box = run.ImageRect();
    if (FromBottom(box, ink.Extreme(90)) / rows > 102_fx)
        return false;
    if (FromBottom(box, ink.Extreme(170)) / rows > 153_fx)
        return false;
    if (FromRight(box, ink.Extreme(0)) / rows > 163_fx)
        return false;
    return true;
}

/// The top bar reaches past the upper half of the stem on both sides, not too far to the right, lies at the stem's
/// top, and sticks out clearly from the stem's neck on either side.
bool IsTopBarOfStem(const CFirstLevelRun& run, const CImageStick& bar, const CImageStick& stem) {
    const CImageRect box = run.ImageRect();
    const CImageRect upperHalf = box.TopHalf();
    const CImageView stemInk = InkOf(stem);
    const CImageView barInk = InkOf(bar);
    const CContourPixel barLeft = barInk.Extreme(180);
    if (DeltaX(barLeft, stemInk.Extreme(upperHalf, 180)) > 0_px)
        return false;
    const CContourPixel barRight = barInk.Extreme(0);
    const CFixedNumber rightOverhang = DeltaX(barRight, stemInk.Extreme(upperHalf, 0)) / Width(box);
    if (rightOverhang < 0_fx)
        return false;
    if (rightOverhang > 471_fx)
        return false;
    const CContourPixel stemTop = stemInk.Extreme(-90);
    if (DeltaY(barInk.Extreme(-90), stemTop) / run.RasterHeight() > 66_fx)
        return false;
    const CImageRect neck = stemInk.Frame().SubRect(0_fx, 204_fx, 1024_fx, 409_fx);
    const CContourPixel neckRight = stemInk.Extreme(neck, 0);
    if (neckRight && DeltaX(barRight, neckRight) / Width(box) < 71_fx)
        return false;
    if (DeltaY(stemTop, barInk.Extreme(90)) > 0_px)
        return false;
    const CContourPixel neckLeft = stemInk.Extreme(neck, 180);
    if (neckLeft && DeltaX(neckLeft, barLeft) / Width(box) < 51_fx)
        return false;
    return true;
}

/// The bars are of like width and end at like places on either side.
bool AreBarsAPair(const CFirstLevelRun& run, const CImageStick& top, const CImageStick& foot) {
    const CImageView topInk = InkOf(top);
    const CImageView footInk = InkOf(foot);
    const CFixedNumber widths = Width(topInk.Frame()) / Width(footInk.Frame());
    if (widths < 675_fx)
        return false;
    if (widths > 1638_fx)
        return false;
    const CImageRect box = run.ImageRect();
    const CFixedNumber topRight = FromRight(box, topInk.Extreme(0));
    const CFixedNumber footRight = FromRight(box, footInk.Extreme(0));
    if (Abs(topRight - footRight) / Height(box) > 143_fx)
        return false;
    const CFixedNumber topLeft = FromLeft(box, topInk.Extreme(180));
    const CFixedNumber footLeft = FromLeft(box, footInk.Extreme(180));
    if (Abs(topLeft - footLeft) / run.RasterHeight() > 141_fx)
        return false;
    return true;
}

/// The foot bar reaches past the lower half of the stem on both sides, not too far to the right, does not start
/// below the stem's foot, sticks out clearly from the stem's ankle on either side, and ends at the stem's foot.
bool IsFootBarOfStem(const CFirstLevelRun& run, const CImageStick& stem, const CImageStick& bar) {
    const CImageRect box = run.ImageRect();
    const CImageRect lowerHalf = box.BottomHalf();
    const CImageView stemInk = InkOf(stem);
    const CImageView barInk = InkOf(bar);
    const CContourPixel barLeft = barInk.Extreme(180);
    if (DeltaX(barLeft, stemInk.Extreme(lowerHalf, 180)) > 0_px)
        return false;
    const CContourPixel barRight = barInk.Extreme(0);
    const CFixedNumber rightOverhang = DeltaX(barRight, stemInk.Extreme(lowerHalf, 0)) / run.RasterWidth();
    if (rightOverhang < 0_fx)
        return false;
    if (rightOverhang > 512_fx)
        return false;
    const CContourPixel stemFoot = stemInk.Extreme(90);
    if (DeltaY(barInk.Extreme(-90), stemFoot) > 0_px)
        return false;
    const CImageRect ankle = stemInk.Frame().SubRect(0_fx, 563_fx, 1024_fx, 747_fx);
    const CContourPixel ankleRight = stemInk.Extreme(ankle, 0);
    if (ankleRight && DeltaX(barRight, ankleRight) / Width(box) < 51_fx)
        return false;
    const CContourPixel ankleLeft = stemInk.Extreme(ankle, 180);
    if (ankleLeft && DeltaX(ankleLeft, barLeft) / Width(box) < 51_fx)
        return false;
    if (DeltaY(stemFoot, barInk.Extreme(90)) / run.RasterHeight() > 66_fx)
        return false;
    return true;
}

}  // namespace

// A centre stem with a bar across its top and one across its foot, and hardly anything else.
CDecision RuleA141(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!IsCandidate(run, work))
        return DontKnow();
    const CImageStick stem = FindStem(run, work);
    if (!IsStem(run, stem))
        return DontKnow();
    const CImageStick top = FindTopBar(work);
    if (!IsTopBar(run, top))
        return DontKnow();
    const CImageStick foot = FindFootBar(run);
    if (!IsFootBar(run, foot))
        return DontKnow();
    if (!IsTopBarOfStem(run, top, stem))
        return DontKnow();
    work = work.Without(InkOf(stem)).Without(InkOf(top));
    if (!IsFootBarOfStem(run, stem, foot))
        return DontKnow();
    work = work.Without(InkOf(foot));
    if (!IsRestNegligible(run, work))
        return DontKnow();
    return AreBarsAPair(run, top, foot) ? Approved() : DontKnow();
}

}  // namespace Draveth::Rules
