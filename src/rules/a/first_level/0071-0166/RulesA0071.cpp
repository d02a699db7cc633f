// A stem on the left with three bars on its right: at the top, at the bottom and a shorter one in the middle. What
// is left once they are taken away may still be a serif or a spur, which up to three more strokes may take up.

#include "rules/a/first_level/0071-0166/StemAndBars.h"

namespace Draveth::Rules {

namespace {

constexpr CRestLimits RestLimits{&CMultipleContourParts::LargestAreaContour, 44_fx, 94_fx};

/// The stem, sought from the outline's pixel nearest to the middle of the left side. The upper and the lower left
/// corners must not both be cut off, and the left side must be straight.
CImageStick FindStem(const CFirstLevelRun& run, const CImageView& image) {
    const CImageRect frame = run.Frame();
    const CImageRect box = run.ImageRect();
    const CFixedNumber shorterSide = Min(Width(box), Height(box));

    const CContourPixel upperLeft = image.Extreme(-170);
    const CContourPixel upperTop = image.Extreme(-108);
    const CFixedNumber upperDrop = DeltaY(upperLeft, upperTop) / run.RasterHeight();
    const CFixedNumber upperReach = DeltaX(upperTop, upperLeft) / run.PenWidth();
    const CFixedNumber upperCorner = Distance(frame.TopLeft(), image.Extreme(-135)) / shorterSide;
    if (upperDrop > 92_fx && upperReach > 512_fx && upperCorner > 112_fx)
        return {};

    const CContourPixel lowerLeft = image.Extreme(165);
    const CContourPixel lowerBottom = image.Extreme(110);
    const CFixedNumber lowerRise = DeltaY(lowerBottom, lowerLeft) / run.RasterHeight();
    const CFixedNumber lowerReach = DeltaX(lowerBottom, lowerLeft) / Width(box);
    const CFixedNumber lowerCorner = Distance(frame.BottomLeft(), image.Extreme(140)) / shorterSide;
    if (lowerRise > 92_fx && lowerReach > 112_fx && lowerCorner > 133_fx)
        return {};

    const CImageRect middle = frame.SubRect(0_fx, 215_fx, 1024_fx, 808_fx);
    if (const auto side = Between(run.Extreme(middle, 135), run.Extreme(middle, -135))) {
        if (side.ConcavityDepth(0, Bend::Left) / run.RasterWidth() > 143_fx)
            return {};
    }

    const CContourPixel leftMiddle = image.OuterContours().NearestPixel(image.Frame().LeftSide().Midpoint());
    if (const auto upperSide = Between(leftMiddle, image.Extreme(-135))) {
        if (upperSide.ConcavityDepth(-90, Bend::Left) / run.RasterHeight() > 102_fx)
            return {};
        if (upperSide.ConcavityDepth(0, Bend::Left) / run.RasterWidth() > 143_fx)
            return {};
    }
    return FindStick(image, {.direction = 90, .startPoint = leftMiddle.Point(), .side = true});
}

/// A flat stick from the outline's pixel nearest to the middle of the bottom.
CImageStick FindBottomBar(const CImageView& image) {
    const CContourPixel bottom = image.OuterContours().NearestPixel(image.Frame().BottomSide().Midpoint());
    return FindStick(image,
                     {.direction = 0, .startPoint = CImagePoint::Make(bottom.X(), bottom.Y() - 1), .side = true});
}

/// A flat stick through the frame's middle column, a little above half the height.
CImageStick FindMiddleBar(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel middle = image.OuterContours().NearestPixel(run.Frame().PointAtFraction(512_fx, 460_fx));
    const CImagePoint above = CImagePoint::Make(middle.X(), middle.Y() - 1);
    const CImagePoint below = CImagePoint::Make(middle.X(), middle.Y() + 1);
    const CImagePoint start = run.IsBlackAt(above) ? above : run.IsBlackAt(below) ? below : above;
    return FindStick(image, {.direction = 0, .startPoint = start, .side = true});
}

/// A spur at the lower right, or a serif at the upper right.
constexpr CContourStretch LowerRightStretch{
    .direction = 50, .backward = true, .extraLength = 1, .leftShift = 1, .dif = 5};
constexpr CContourStretch UpperRightStretch{
    .direction = -50, .backward = false, .extraLength = 1, .leftShift = 1, .dif = 3};

/// An upright stick from the right end of a bar.
CImageStick FindStrokeAtBarEnd(const CImageView& image, const CImageStick& bar) {
    const CContourPixel end = InkOf(bar).Extreme(0);
    return FindStick(image, {.direction = 90, .startPoint = CImagePoint::Make(end.X() - 1, end.Y()), .side = true});
}

/// The bottom bar ends near the ink's right side and near the bottom of the frame.
bool IsBottomBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect frame = run.Frame();
    if (FromRight(frame, ink.Extreme(0)) / run.RasterWidth() > 286_fx)
        return false;
    if (FromBottom(frame, ink.Extreme(90)) / run.RasterHeight() > 102_fx)
        return false;
    return true;
}

/// The top bar starts in the left half.
bool IsTopBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    if (FromLeft(run.Frame(), InkOf(stick).Extreme(180)) / run.RasterWidth() > 512_fx)
        return false;
    return true;
}

/// The middle bar is not too short.
bool IsMiddleBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    if (InkOf(stick).RasterWidth() / Width(run.Frame()) < 204_fx)
        return false;
    return true;
}

/// The spur at the lower right is at most half as tall as the character.
bool IsLowerSpur(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    if (InkOf(stick).RasterHeight() / run.RasterHeight() > 501_fx)
        return false;
    return true;
}

/// Without the stem, the lower inside of the shape is open on the right: a bay that swings out a little, with at
/// most one notch from either side.
bool IsOpenToTheRight(const CFirstLevelRun& run, const CImageView& work) {
    if (work.IsEmpty())
        return false;
    const CImageRect frame = work.Frame();
    const CMultipleContourParts outlines = work.OuterContours();
    const CContourPixel bottom = outlines.NearestPixel(frame.BottomSide().Midpoint());
    const CContourPixel centre = outlines.NearestPixel(frame.Center());
    if (!bottom.SameContour(centre))
        return true;
    const auto inside = Between(centre, bottom);
    if (!inside)
        return true;
    if (inside.HullDeviation(Bend::Right) / Width(run.ImageRect()) < 81_fx)
        return false;
    const auto whole = Between(bottom, bottom.Prev(1));
    if (whole.ConcavityCount(0, 1_px, Bend::Right) > 1)
        return false;
    if (whole.ConcavityCount(0, 1_px, Bend::Left) > 1)
        return false;
    return true;
}

/// The bottom bar and the top bar are of like length and end at about the same column.
bool AreOuterBarsAlike(const CFirstLevelRun& run, const CImageStick& top, const CImageStick& bottom) {
    if (Abs(DeltaX(InkOf(bottom).Extreme(0), InkOf(top).Extreme(0)) / Width(run.ImageRect())) > 307_fx)
        return false;
    const CFixedNumber lengths = FixedFromDouble(top.Length()) / FixedFromDouble(bottom.Length());
    if (lengths < 430_fx || lengths > 1740_fx)
        return false;
    return true;
}

/// The middle bar lies above the bottom bar, by more than a row, and does not stick out alone at the bottom.
bool IsAboveBottomBar(const CFirstLevelRun& run, const CImageStick& middle, const CImageStick& bottom) {
    if (SticksOutAlone(run, middle, bottom, 819_fx, 1024_fx))
        return false;
    return DeltaY(InkOf(middle).Extreme(90), InkOf(bottom).Extreme(-90)) < -1_px;
}

}  // namespace

// A stem with three bars, and what may be left of serifs.
CDecision RuleA071(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!IsCapitalOnLine(run, work))
        return DontKnow();

    const CImageStick stem = FindStem(run, work);
    if (!IsFullStem(run, stem))
        return DontKnow();
    work = work.Without(InkOf(stem));
    if (!IsOpenToTheRight(run, work))
        return DontKnow();

    const CImageStick bottom = FindBottomBar(run);
    if (!IsBottomBar(run, bottom) || !StartsAtStem(run, bottom, stem))
        return DontKnow();
    work = work.Without(InkOf(bottom));

    const CImageStick top = FindTopBar(run, run);
    if (!IsTopBar(run, top) || !EndsRightOf(top, stem) || !AreOuterBarsAlike(run, top, bottom))
        return DontKnow();
    work = work.Without(InkOf(top));

    const CImageStick middle = FindMiddleBar(run, run);
    if (!IsMiddleBar(run, middle) || !IsMiddleBarOfStem(run, middle, stem) || !IsAboveBottomBar(run, middle, bottom) ||
        !IsBelowTopBar(run, middle, top))
        return DontKnow();
    work = work.Without(InkOf(middle));
    if (IsRestNegligible(run, work, RestLimits))
        return Approved();

    const CImageStick lowerSpur = FindAlongContour(run, run, LowerRightStretch);
    if (IsLowerSpur(run, lowerSpur) && LeavesLittleWithout(run, work, lowerSpur, RestLimits))
        return Approved();

    const CImageStick upperSerif = FindAlongContour(run, run, UpperRightStretch);
    if (IsSmallStroke(run, upperSerif) && LeavesLittleWithout(run, work, upperSerif, RestLimits))
        return Approved();

    const CImageStick barEnd = FindStrokeAtBarEnd(run, middle);
    if (!IsMiddleRightStroke(run, barEnd) || !ReachesBarTop(middle, barEnd))
        return DontKnow();
    if (LeavesLittleWithout(run, work, barEnd, RestLimits))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
