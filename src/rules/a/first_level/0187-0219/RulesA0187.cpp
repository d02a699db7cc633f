// A stem on the left and one arc on its right that reaches farther right than the stem, closing at about half the
// height or lower. Both are taken away; what is left may be a bar along the bottom or along the top, which is taken
// away in turn.

#include "rules/a/first_level/0187-0219/StemAndArcs.h"

namespace Draveth::Rules {

namespace {

using namespace StemAndArcs;

constexpr CArcRuleLimits Limits{.pieceShare = 225_fx, .bottomBar = {.length = 716_fx, .rise = 102_fx}};

/// The character is tall, stands on the base line and rises well above it, is neither narrow nor wide, leaves the
/// top right corner white, has no deep bay in its left side, and its lower left corner, where it has one, turns
/// between a wide and a sharp angle.
bool IsCandidate(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const CImageRect frame = run.Frame();
    if (!IsTallOnLine(run, run))
        return false;
    const CFixedNumber widthShare = Width(box) / (Height(box) + Width(box));
    if (widthShare < 184_fx || widthShare > 532_fx)
        return false;
    if (run.IsBlackAt(frame.TopRight()))
        return false;

    if (const auto leftSide = Between(run.Extreme(170), run.Extreme(-170))) {
        if (leftSide.ConcavityDepth(0, Bend::Left) / Width(box) > 276_fx)
            return false;
    }

    const CContourPixel corner = NearestOnOutline(run, box.BottomLeft());
    const CContourPixel onLeftSide = NearestOnOutline(run, box.LeftSide().PointAt(358_fx));
    const CContourPixel onBottom = NearestOnOutline(run, box.BottomSide().PointAt(358_fx));
    const CImageSegment sideToCorner = Segment(onLeftSide, corner);
    const CImageSegment bottomToCorner = Segment(onBottom, corner);
    if (bottomToCorner.LengthFixed() <= 2_px || sideToCorner.LengthFixed() <= 2_px)
        return true;
    const int turn = AngleDifference(sideToCorner.Direction(), bottomToCorner.Direction());
    const CFixedNumber turnShare = Pixels(turn) / 180_px;
    return turnShare >= 204_fx && turnShare <= 665_fx;
}

/// The arc on the left of the largest piece, from its upper left to its right: none when it does not start in the
/// top quarter, or when the piece is short at the top and ends high above the bottom.
CImageArc FindArc(const CFirstLevelRun& run, const CImageView& image) {
    if (image.IsEmpty())
        return {};
    const CImageRect box = run.ImageRect();
    const CConnectedContour piece = image.OuterContours().LargestContour();
    const CContourPixel upperLeft = piece.ExtremePixel(-160);
    const CContourPixel lowerRight = piece.ExtremePixel(132);
    const CContourPixel bottom = piece.ExtremePixel(90);
    const CContourPixel top = piece.ExtremePixel(-90);
    // Never true: both are extreme pixels of the outer contour of one piece.
    if (!upperLeft.SameContour(lowerRight))
        return {};
    if (DeltaY(lowerRight, upperLeft) < 3_px)
        return {};
    if (FromTop(box, upperLeft) > 256_fx * Height(box))
        return {};
    const CFixedNumber topGap = FromTop(box, top) / Height(box);
    const CFixedNumber bottomGap = FromBottom(run.Frame(), bottom) / Height(box);
    if (FromBottom(run.Frame(), bottom) < 153_fx * Height(box))
        return {};
    if (topGap > 122_fx && bottomGap < 307_fx)
        return {};
    const auto side = Between(upperLeft, lowerRight);
    // Never true: the two ends lie on one contour, at least three rows apart.
    if (!side)
        return {};
    const int margin = FixedRound(run.PenWidth() / 2_px);
    const auto widened = Between(side.FirstPixel().Prev(margin), side.LastPixel().Next(margin));
    if (widened)
        return CImageArc::FromPartWithHint(image.Image(), side, ContoursWithoutPart(widened));
    return CImageArc::FromPart(image.Image(), side);
}

/// The stem is nearly as tall as the frame, narrow, in at most two pieces, and ends not far right of the middle.
bool IsStem(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    if (StickLength(stick) < 819_fx * Height(run.Frame()))
        return false;
    const CImageView ink = InkOf(stick);
    if (Width(ink.Frame()) / run.RasterWidth() > 583_fx)
        return false;
    if (ink.CountContours(2_px) > 2)
        return false;
    const CImageRect box = run.ImageRect();
    if (DeltaX(ink.Extreme(0), box.Center()) / Width(box) > 153_fx)
        return false;
    return true;
}

/// The arc has at most one notch from the right, no tight bend, no right side leaning down to the right, reaches
/// below the top quarter and near the top, has a plain left side, no dent on its upper right, is long enough, has no
/// deep notch in its top, starts in the left part, has no bay between its right and its bottom, and falls from its
/// right towards its lower right.
bool IsArc(const CFirstLevelRun& run, const CImageArc& arc) {
    if (!arc)
        return false;
    const CImageRect box = run.ImageRect();
    if (arc.side1.part->ConcavityCount(0, 2_px, Bend::Left) > 1)
        return false;
    if (arc.valid && FixedFromDouble(arc.side1.radius) / Width(box) < 256_fx)
        return false;

    const CImageView ink = InkOf(arc);
    const CImageRect inkFrame = ink.Frame();
    const CContourPixel rightMiddle = NearestOnOutline(ink, inkFrame.RightSide().InterpolatePoint(512_fx));
    const int reach = FixedRound(Height(box) / 10_px);
    if (const auto rightSide = Between(rightMiddle.Prev(reach), rightMiddle.Next(reach))) {
        if (AngleInSector(rightSide.Direction(), 45, 70))
            return false;
    }
    if (FromTop(box, ink.Extreme(90)) < 256_fx * Height(box))
        return false;
    if (FromTop(box, ink.Extreme(-90)) / Height(box) > 122_fx)
        return false;

    const CContourPixel lowerLeft = ink.Extreme(inkFrame.BottomHalf(), 180);
    const CContourPixel upperLeft = ink.Extreme(inkFrame.TopHalf(), 180);
    if (Abs(DeltaX(lowerLeft, upperLeft) / ink.RasterWidth()) > 307_fx)
        return false;
    if (const auto upperRight = Between(ink.Extreme(-45), ink.Extreme(135))) {
        if (upperRight.HullDeviation(Bend::Right) / run.PenWidth() > 481_fx)
            return false;
    }
    if (FixedFromDouble(arc.length) / Height(box) < 665_fx)
        return false;

    const CContourPixel topLeft = ink.Extreme(-135);
    if (const auto topSide = Between(topLeft, ink.Extreme(-45))) {
        if (topSide.ConcavityDepth(90, Bend::Left) / Height(inkFrame) > 266_fx)
            return false;
    }
    if (FromLeft(box, topLeft) / Width(box) > 583_fx)
        return false;

    const CContourPixel bottomMiddle = NearestOnOutline(ink, inkFrame.BottomSide().InterpolatePoint(512_fx));
    if (const auto lowerRight = Between(rightMiddle, bottomMiddle)) {
        if (lowerRight.ConcavityDepth(0, Bend::Right) / Width(inkFrame) > 153_fx)
            return false;
    }
    const CContourPixel right = ink.Extreme(30);
    const CContourPixel rightLow = ink.Extreme(72);
    return DeltaY(rightLow, right) / run.PenWidth() >= 102_fx;
}

/// The arc reaches farther right than the stem and is about half to nine tenths as tall.
bool IsArcBesideStem(const CImageStick& stem, const CImageArc& arc) {
    const CImageView arcInk = InkOf(arc);
    const CImageView stemInk = InkOf(stem);
    if (!(arcInk.Extreme(0).X() > stemInk.Extreme(0).X()))
        return false;
    const CFixedNumber heightShare = Height(arcInk.Frame()) / Height(stemInk.Frame());
    return heightShare >= 430_fx && heightShare <= 942_fx;
}

/// The top bar, sought on the character itself.
CImageStick FindCharacterTopBar(const CFirstLevelRun& run) {
    return FindTopBar(run);
}

}  // namespace

// A stem and an arc, perhaps with a bar at the bottom or at the top.
CDecision RuleA187(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!IsCandidate(run))
        return DontKnow();
    const CImageStick stem = FindStem(work);
    if (!IsStem(run, stem))
        return DontKnow();
    work = work.Without(InkOf(stem));
    const CImageArc arc = FindArc(run, work);
    if (!IsArc(run, arc))
        return DontKnow();
    if (!IsArcBesideStem(stem, arc))
        return DontKnow();
    work = work.Without(InkOf(arc));
    return DecideOnBars(run, work, stem, Limits, FindCharacterTopBar);
}

}  // namespace Draveth::Rules
