// A stem on the left with two bars on its right: at the top and a shorter one in the middle, and an open bottom
// right. What is left once they are taken away may still be a foot or a serif, which up to three more strokes may
// take up.

#include "rules/a/first_level/0071-0166/StemAndBars.h"

namespace Draveth::Rules {

namespace {

/// The bottom right is open, and no notch under the top, closed by a thin bottom, makes the head a loop.
bool IsOpenCapital(const CFirstLevelRun& run, const CImageView& work) {
    if (!IsCapitalOnLine(run, work))
        return false;
    const CImageRect frame = work.Frame();
    const CContourPixel footEnd = work.Extreme(frame.SubRect(0_fx, 819_fx, 1024_fx, 1024_fx), 0);
    if (FromRight(frame, footEnd) / work.RasterWidth() < 215_fx)
        return false;

    const auto top = Between(work.Extreme(-70), work.Extreme(70));
    if (!top || top.ConcavityDepth(90, Bend::Left) <= 512_fx * run.PenWidth())
        return true;
    const CContourPixel notch = top.ConcavityPixel(90, Bend::Left);
    // Never true: the pocket is deeper than half a pen (checked above), so its deepest pixel is defined.
    if (!notch)
        return true;
    const auto below = Between(notch, work.Exit(notch, 90));
    if (!below)
        return true;
    return !(below.ConcavityDepth(-90, Bend::Right) > 2_px && below.ConcavityDepth(90, Bend::Right) < 1_px);
}

constexpr CRestLimits RestLimits{&CMultipleContourParts::LargestContour, 71_fx, 112_fx};

/// The stem, sought from the outline's pixel nearest to the middle of the left side. The upper left corner must not
/// be cut off, and the left side must be straight.
CImageStick FindStem(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel upperLeft = image.Extreme(-175);
    const CContourPixel upperTop = image.Extreme(-108);
    const CFixedNumber upperDrop = DeltaY(upperLeft, upperTop) / run.RasterHeight();
    const CFixedNumber upperReach = DeltaX(upperTop, upperLeft) / run.PenWidth();
    const CFixedNumber upperCorner = Distance(run.Frame().TopLeft(), image.Extreme(-135)) / Width(run.ImageRect());
    if (upperDrop > 88_fx && upperReach > 512_fx && upperCorner > 112_fx)
        return {};

    const CImageRect middle = run.Frame().SubRect(0_fx, 215_fx, 1024_fx, 921_fx);
    if (const auto side = Between(run.Extreme(middle, 100), run.Extreme(middle, -100))) {
        if (side.ConcavityDepth(180, Bend::Right) / run.RasterWidth() > 81_fx)
            return {};
        if (side.ConcavityDepth(0, Bend::Left) / run.RasterWidth() > 256_fx)
            return {};
    }

    const CContourPixel leftMiddle = image.OuterContours().NearestPixel(image.Frame().LeftSide().Midpoint());
    return FindStick(image, {.direction = 90, .startPoint = leftMiddle.Point(), .side = true});
}

/// A flat stick through the frame's middle column, a little above half the height.
CImageStick FindMiddleBar(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel middle = image.OuterContours().NearestPixel(run.Frame().PointAtFraction(512_fx, 460_fx));
    const CImagePoint above = CImagePoint::Make(middle.X(), middle.Y() - 1);
    const CImagePoint below = CImagePoint::Make(middle.X(), middle.Y() + 1);
    const CImagePoint start = run.IsBlackAt(above) ? above : run.IsBlackAt(below) ? below : middle.Point();
    return FindStick(image, {.direction = 0, .startPoint = start, .side = true});
}

/// A flat stick from the outline's pixel nearest to the lower left corner: a foot serif.
CImageStick FindFoot(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel corner = image.OuterContours().NearestPixel(image.Frame().BottomLeft());
    const CImagePoint above = CImagePoint::Make(corner.X(), corner.Y() - 1);
    const CImagePoint start = run.IsBlackAt(above) ? above : corner.Point();
    return FindStick(image, {.direction = 0, .startPoint = start, .side = true});
}

/// A serif at the upper right.
constexpr CContourStretch UpperRightStretch{
    .direction = -40, .backward = false, .extraLength = 0, .leftShift = 0, .dif = 5};

/// An upright stick from the right end of a bar's main piece.
CImageStick FindStrokeAtBarEnd(const CImageView& image, const CImageStick& bar) {
    const CContourPixel end = MainPieceOf(bar).Extreme(0);
    return FindStick(image, {.direction = 90, .startPoint = CImagePoint::Make(end.X() - 1, end.Y()), .side = true});
}

/// The top bar is longer than half the character's width.
bool IsTopBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    if (FixedFromDouble(stick.Length()) / run.RasterWidth() < 563_fx)
        return false;
    return true;
}

/// The middle bar is not too short, and ends no farther than half the frame from its right side.
bool IsMiddleBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect frame = run.Frame();
    if (ink.RasterWidth() / Width(frame) < 204_fx)
        return false;
    if (FromRight(frame, ink.Extreme(0)) / Width(frame) > 501_fx)
        return false;
    return true;
}

/// The foot is not nearly as wide as the character.
bool IsFoot(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    if (Width(InkOf(stick).Frame()) / run.RasterWidth() > 716_fx)
        return false;
    return true;
}

/// Without the stem, the upper right of the shape swings out from the head's right end.
bool IsHeadOpenToTheRight(const CFirstLevelRun& run, const CImageView& work) {
    if (work.IsEmpty())
        return false;
    const CImageRect upper = run.Frame().SubRect(0_fx, 0_fx, 1024_fx, 737_fx);
    const CContourPixel headEnd = work.Extreme(-10);
    const CContourPixel lowerEnd = work.Extreme(upper, 60);
    // Never true, `!headEnd`: taking the stem away crops the image to the ink left and empties it when none is, so
    // the image, not empty, has outer contours, and one of them holds a pixel farthest in any direction.
    if (!headEnd || !lowerEnd || !headEnd.SameContour(lowerEnd))
        return true;
    const auto side = Between(headEnd, lowerEnd);
    if (!side)
        return true;
    return side.HullDeviation(Bend::Right) / Width(run.ImageRect()) >= 71_fx;
}

// Kept in the unit's table, though nothing calls them: two bars of like length, and a middle bar above the bottom
// one. A third, a bar that starts at the stem, is StartsAtStem itself.

[[maybe_unused]] bool AreBarsAlike(const CFirstLevelRun& run, const CImageStick& first, const CImageStick& second) {
    if (Abs(DeltaX(InkOf(second).Extreme(0), InkOf(first).Extreme(0)) / Width(run.ImageRect())) > 307_fx)
        return false;
    return FixedFromDouble(first.Length()) / FixedFromDouble(second.Length()) >= 430_fx;
}

[[maybe_unused]] bool IsAboveBottomBar(const CFirstLevelRun& run, const CImageStick& middle,
                                       const CImageStick& bottom) {
    if (SticksOutAlone(run, middle, bottom, 819_fx, 1024_fx))
        return false;
    return DeltaY(InkOf(middle).Extreme(90), InkOf(bottom).Extreme(-90)) < 0_px;
}

}  // namespace

// A stem with a top and a middle bar, and what may be left of serifs.
CDecision RuleA096(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!IsOpenCapital(run, work))
        return DontKnow();

    const CImageStick stem = FindStem(run, work);
    if (!IsFullStem(run, stem))
        return DontKnow();
    work = work.Without(InkOf(stem));
    if (!IsHeadOpenToTheRight(run, work))
        return DontKnow();

    const CImageStick top = FindTopBar(run, run);
    if (!IsTopBar(run, top) || !EndsRightOf(top, stem))
        return DontKnow();
    work = work.Without(InkOf(top));

    const CImageStick middle = FindMiddleBar(run, run);
    if (!IsMiddleBar(run, middle) || !IsMiddleBarOfStem(run, middle, stem) || !IsBelowTopBar(run, middle, top))
        return DontKnow();
    work = work.Without(InkOf(middle));
    if (IsRestNegligible(run, work, RestLimits))
        return Approved();

    const CImageStick foot = FindFoot(run, run);
    if (IsFoot(run, foot) && LeavesLittleWithout(run, work, foot, RestLimits))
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
