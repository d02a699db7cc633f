// A stem on the left and a foot bar along the bottom. The two are taken away; what is left may be a serif at the
// bar's right end or a flag at the stem's top, each of which is taken away in turn.

#include "rules/a/first_level/0071-0166/CornerStick.h"
#include "rules/a/first_level/0071-0166/StemAndBars.h"

namespace Draveth::Rules {

namespace {

/// The character stands on the base line, is neither narrow nor wide, is narrower at the top than below, has ink at
/// its lower corners and its upper left one, no step at its lower right, a plain left side, and no straight right
/// edge from top to bottom; in two pieces, they must nearly meet and not overlap.
bool IsCandidate(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect frame = work.Frame();
    if (Abs(Pixels(work.BaseRow() - frame.bottom)) / run.LetterHeight() > 307_fx)
        return false;
    const CImageRect box = run.ImageRect();
    const CFixedNumber widthShare = Width(box) / (Width(box) + Height(box));
    if (widthShare < 174_fx)
        return false;
    if (widthShare > 573_fx)
        return false;

    const CImageRect top = box.SubRect(0_fx, 0_fx, 1024_fx, 409_fx);
    const CImageRect lowerHalf = box.BottomHalf();
    const CFixedNumber topSpan = DeltaX(run.Extreme(top, 0), run.Extreme(top, 180)) + 1_px;
    const CFixedNumber lowerSpan = DeltaX(run.Extreme(lowerHalf, 0), run.Extreme(lowerHalf, 180)) + 1_px;
    if (topSpan / lowerSpan > 757_fx)
        return false;

    const CMultipleContourParts outlines = work.OuterContours();
    if (Distance(outlines.NearestPixel(box.BottomRight()), box.BottomRight()) / Width(box) > 307_fx)
        return false;
    if (Distance(outlines.NearestPixel(box.BottomLeft()), frame.BottomLeft()) / Width(box) > 143_fx)
        return false;
    if (Distance(outlines.NearestPixel(box.TopLeft()), frame.TopLeft()) / Width(box) > 204_fx)
        return false;

    const CImageRect lowerRight = box.SubRect(665_fx, 409_fx, 1024_fx, 1024_fx);
    const CContourPixel stepTop = run.Extreme(lowerRight, -60);
    const CContourPixel stepEnd = run.Extreme(lowerRight, -10);
    // Never false, `stepEnd`: both are sought in one region, so where one is found so is the other.
    if (stepTop && stepEnd && DeltaX(stepEnd, stepTop) / Width(box) > 102_fx &&
        DeltaY(stepEnd, stepTop) / Height(box) > 102_fx)
        return false;

    const CImagePoint upperLeft = box.LeftSide().PointAt(256_fx);
    const CImagePoint lowerLeft = box.LeftSide().PointAt(665_fx);
    const CContourPixel upperExit = run.Exit(upperLeft, 0);
    const CContourPixel lowerExit = run.Exit(lowerLeft, 0);
    if (upperExit && lowerExit) {
        const auto stemRight = Between(upperExit, lowerExit);
        if (stemRight && stemRight.ConcavityDepth(0, Bend::Right) / run.PenWidth() > 512_fx)
            return false;
    }
    const CContourPixel upperHit = run.Hit(upperLeft, 0);
    // Never false, `upperHit`: the ray starts on the paper left of the ink, so it meets ink before leaving it.
    if (upperExit && upperHit) {
        const auto across = Between(upperHit, upperExit);
        if (across && across.ConcavityDepth(180, Bend::Right) == 0_fx &&
            across.ConcavityDepth(0, Bend::Right) / Width(box) > 250_fx)
            return false;
    }
    const CContourPixel upperRight = run.Extreme(-50);
    if (upperRight && lowerExit) {
        const auto down = Between(upperRight, lowerExit);
        if (down && down.ConcavityDepth(180, Bend::Left) / Width(box) > 143_fx)
            return false;
    }

    const auto bottom = Between(run.Extreme(50), run.Extreme(130));
    if (!bottom && work.CountContours(1_px) == 2) {
        const CConnectedContour left = outlines.LeftmostContour();
        const CConnectedContour right = outlines.RightmostContour();
        if (left.DistanceToWholeContour(right).LengthFixed() / work.RasterWidth() > 153_fx)
            return false;
        const CContourPixel leftFoot = left.ExtremePixelInRect(0, left.BoundingRect().BottomHalf());
        const CContourPixel leftLow = left.ExtremePixel(75);
        const CContourPixel rightStart = right.ExtremePixel(180);
        const CContourPixel rightLow = right.ExtremePixel(105);
        if (DeltaX(rightLow, leftLow) - DeltaX(rightStart, leftFoot) >= 1_px)
            return false;
    }

    if (const auto rightEdge = Between(run.Extreme(top, -40), run.Extreme(lowerHalf, -5))) {
        const CImageRect edgeBox = rightEdge.BoundingRect();
        if (Height(edgeBox) > 0_px && Width(edgeBox) / Height(edgeBox) < 204_fx &&
            Width(edgeBox) < run.PenWidth() * 1740_fx)
            return false;
    }
    return true;
}

/// Little is left when the rest has little ink and no piece of much area or size.
constexpr CRestLimits RestLimits{&CMultipleContourParts::LargestAreaContour, 56_fx, 71_fx};

/// The stem, sought down from the outline's pixel nearest to the middle of the left side; none when that pixel lies
/// far in.
CImageStick FindStem(const CFirstLevelRun& run, const CImageView& image) {
    const CImageRect box = run.ImageRect();
    const CPlace start = image.OuterContours().NearestPixel(image.Frame().LeftSide().InterpolatePoint(512_fx));
    if (FromLeft(box, start) / Width(box) > 307_fx)
        return {};
    return FindStick(image, {.direction = 90, .startPoint = start, .side = true});
}

/// The foot bar, sought to the right from the outline's pixel nearest to the middle of the bottom, or from the
/// pixel above it when that is ink.
CImageStick FindFootBar(const CFirstLevelRun& run, const CImageView& image) {
    const CPlace nearest = image.OuterContours().NearestPixel(image.Frame().BottomSide().InterpolatePoint(512_fx));
    CImagePoint start = CImagePoint::Make(nearest.X(), nearest.Y() - 1);
    if (!run.IsBlackAt(start))
        start = nearest;
    return FindStick(image, {.direction = 0, .startPoint = start, .side = true});
}

/// A serif at the lower right, sought along the outline that leads to the lower right extreme, from a pixel left of
/// half way along it.
CImageStick FindFootSerif(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel lowerRight = image.Extreme(50);
    const int reach = Max(3, FixedRound(run.RasterHeight() / 8_px) + 1);
    int direction = 90;
    if (const auto approach = Between(lowerRight.Prev(reach), lowerRight))
        direction = approach.Direction();
    const CPlace halfWay = lowerRight.Prev((reach + 1) / 2);
    const CImagePoint start = CImagePoint::Make(halfWay.X() - 1, halfWay.Y());
    return FindStick(image, {.direction = direction, .dif = 5, .startPoint = start, .side = true});
}

/// The stem is at least half as tall as the character, starts at its left side, reaches near its top and bottom,
/// ends well short of its right side and stands in its left part.
bool IsStem(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageRect box = run.ImageRect();
    if (FixedFromDouble(stick.Length()) / Height(box) < 512_fx)
        return false;
    const CImageView ink = InkOf(stick);
    if (FromLeft(box, ink.Extreme(180)) / Width(box) > 307_fx)
        return false;
    if (FromTop(box, ink.Extreme(-90)) / Height(box) > 204_fx)
        return false;
    if (FromBottom(box, ink.Extreme(90)) / Height(box) > 204_fx)
        return false;
    if (FromRight(box, ink.Extreme(0)) / Width(box) < 348_fx)
        return false;
    const int column = RoundDouble(stick.X());
    if (Pixels(column - box.left) / Pixels(box.right - column) > 655_fx)
        return false;
    return true;
}

/// The foot bar is at least half as wide as the character, reaches its bottom and stays in its lower part.
bool IsFootBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageRect box = run.ImageRect();
    if (FixedFromDouble(stick.Length()) / Width(box) < 512_fx)
        return false;
    const CImageView ink = InkOf(stick);
    if (FromBottom(box, ink.Extreme(90)) / Height(box) > 122_fx)
        return false;
    if (FromTop(box, ink.Extreme(-90)) / Height(box) < 614_fx)
        return false;
    return true;
}

/// The serif is not tall, lies in the right part, and has no deep bay from the left between its sides' middles.
bool IsFootSerif(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageRect box = run.ImageRect();
    const CImageView ink = InkOf(stick);
    if (ink.RasterHeight() / Height(box) > 563_fx)
        return false;
    if (FromLeft(box, ink.Extreme(180)) / Width(box) < 450_fx)
        return false;
    const CMultipleContourParts outlines = ink.OuterContours();
    const CContourPixel leftMiddle = outlines.NearestPixel(ink.Frame().LeftSide().PointAt(512_fx));
    const CContourPixel rightMiddle = outlines.NearestPixel(ink.Frame().RightSide().PointAt(512_fx));
    if (const auto across = Between(leftMiddle, rightMiddle)) {
        if (across.ConcavityDepth(180, Bend::Right) / run.PenWidth() > 409_fx)
            return false;
    }
    return true;
}

/// The flag at the upper left ends between about a third and three quarters of the width short of the right side,
/// and starts at the left side.
bool IsTopFlag(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageRect box = run.ImageRect();
    const CImageView ink = InkOf(stick);
    const CFixedNumber rightMargin = FromRight(box, ink.Extreme(0)) / Width(box);
    if (rightMargin < 358_fx)
        return false;
    if (rightMargin > 747_fx)
        return false;
    if (FromLeft(box, ink.Extreme(180)) / Width(box) > 163_fx)
        return false;
    return true;
}

/// The stem's largest piece touches the flag's lowest one.
bool DoesFlagTouchStem(const CFirstLevelRun& run, const CImageStick& stem, const CImageStick& flag) {
    const CConnectedContour stemPiece = InkOf(stem).OuterContours().LargestContour();
    const CConnectedContour flagPiece = InkOf(flag).OuterContours().BottommostContour();
    return stemPiece.DistanceToWholeContour(flagPiece).LengthFixed() / Height(run.ImageRect()) <= 0_fx;
}

}  // namespace

// A stem on the left and a foot bar, perhaps with a serif at the bar's end and a flag at the stem's top.
CDecision RuleA154(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!IsCandidate(run, work))
        return DontKnow();
    const CImageStick stem = FindStem(run, work);
    if (!IsStem(run, stem))
        return DontKnow();
    work = work.Without(InkOf(stem));
    const CImageStick foot = FindFootBar(run, run);
    if (!IsFootBar(run, foot))
        return DontKnow();
    work = work.Without(InkOf(foot));
    if (IsRestNegligible(run, work, RestLimits))
        return Approved();
    const CImageStick serif = FindFootSerif(run, run);
    if (IsFootSerif(run, serif)) {
        work = work.Without(InkOf(serif));
        if (IsRestNegligible(run, work, RestLimits))
            return Approved();
    }
    const CImageStick flag = FindCornerStick(run, UpperLeft);
    if (!IsTopFlag(run, flag))
        return DontKnow();
    if (!DoesFlagTouchStem(run, stem, flag))
        return DontKnow();
    work = work.Without(InkOf(flag));
    return IsRestNegligible(run, work, RestLimits) ? Approved() : DontKnow();
}

}  // namespace Draveth::Rules
