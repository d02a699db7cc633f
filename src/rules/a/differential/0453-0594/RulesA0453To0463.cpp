#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How far above the middle of the character a mark ends, in heights.
CFixedNumber MarkLift(const CDiffRun& run, const CConnectedContour& mark) {
    return DeltaY(run.Center(), mark.ExtremePixel(90)) / run.Height();
}

/// How far below the middle the deepest bays of the two sides lie, and that again if they face each other closely.
void PushSideBayLevels(CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom) {
    const auto rightSide = Between(top, bottom);
    const auto leftSide = Between(bottom, top);
    // Never true for the left side alone: both sides run between the same two pixels, so each is empty only when the
    // other is.
    if (!rightSide || !leftSide)
        return run.PushUndefined(3);

    run.PushNumber(BayLevel(run, rightSide, 180));
    run.PushNumber(BayLevel(run, leftSide, 0));
    const auto rightBay = rightSide.ConcavityPixel(180, Bend::Left);
    const auto leftBay = leftSide.ConcavityPixel(0, Bend::Left);
    const bool formWaist = rightBay && leftBay && Distance(rightBay, leftBay) < run.Width() - 1_px;
    run.PushNumber(formWaist ? DeltaY(rightBay, run.Center()) / (run.Height() - 1_px) : Unmeasured);
}

/// The width of a low piece's foot when it lies under a tall one, and how dented the piece is.
void PushLowerPiece(CDiffRun& run, const CConnectedContour& upper, const CConnectedContour& lower) {
    const bool isDotUnderStem =
        run.AreBodyAndDot(upper, lower) && lower.ExtremePixel(-90).Y() > upper.ExtremePixel(90).Y();
    run.PushNumber(isDotUnderStem ? DeltaX(lower.ExtremePixel(70), lower.ExtremePixel(110)) / run.Width() : Unmeasured);
    run.PushRatio(lower.HullDeviation(1_px), run.PenWidth());
}

/// The narrowest place between the two sides of the lower body: its width against the top of that body, and its level.
void PushLowerNeck(CDiffRun& run) {
    const CImageRect foot = run.Rows(768_fx, 1024_fx);
    const CImageRect body = run.Rows(378_fx, 1024_fx);
    const auto topRight = run.Extreme(body, -80);
    const auto topLeft = run.Extreme(body, -100);
    const auto rightSide = Between(topRight, run.Extreme(foot, 30));
    const auto leftSide = Between(run.Extreme(foot, 150), topLeft);
    if (!rightSide || !leftSide || rightSide.Overlaps(leftSide))
        return run.PushUndefined(2);

    const CImageSegment neck = leftSide.DistanceTo(rightSide);
    run.PushRatio(neck.LengthFixed() + 1_px, Distance(topRight, topLeft) + 1_px);
    run.PushRatio(FromBottom(run.ImageRect(), neck.Midpoint()), run.Height());
}

/// The opening of a side's deepest bay; 0 without a side.
CFixedNumber BayOpening(const CSingleContourPart& side, int direction) {
    return side ? Pixels(side.ConcavityOpening(direction, Bend::Left)) : 0_fx;
}

}  // namespace

// Height against the letters of the line.
void RuleA453(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.Height(), run.LetterHeight());
}

// Two pieces one above the other, or the bays in the sides of a single one.
void RuleA455(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (const auto upper = DetachedContour(top, bottom); upper && run.CountContours(1_px) == 2) {
        const CFixedNumber lowerHeight = ContourHeight(ContourOf(bottom));
        run.PushRatio(ContourHeight(upper), lowerHeight);
        run.PushNumber(MarkLift(run, upper));
        if (ContourHeight(upper) < 1228_fx * lowerHeight)
            return run.SecondWins();
    } else {
        run.PushUndefined(2);
    }
    PushSideBayLevels(run, top, bottom);
    run.PushPair(DistancesThenWeights);
}

// Size and lift of a detached upper piece, and the aspect ratio.
void RuleA456(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    if (const auto upper = DetachedContour(run.Extreme(-90), bottom)) {
        run.PushRatio(ContourHeight(upper) + 1_px, ContourHeight(ContourOf(bottom)) + 1_px);
        run.PushNumber(MarkLift(run, upper));
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(DistancesThenWeights);
}

// Dents of the top piece, the bend of its left side when it is tall and detached, and bays in a raised underside.
void RuleA458(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto upper = ContourOf(top);
    run.PushRatio(upper.HullDeviation(), run.Height());

    const bool isTallAndDetached = !top.SameContour(run.Extreme(100)) && ContourHeight(upper) > 614_fx * run.Height();
    const auto leftSide = isTallAndDetached ? Between(upper.ExtremePixel(100), top) : CSingleContourPart();
    run.PushNumber(SagRatio(leftSide, run.Height()));
    run.PushPair(DistancesThenWeights);

    const auto underside = run.Outline(-5, -175);
    if (underside && run.FromInkBottom(underside.BoundingRect().BottomLeft()) / run.Height() > 153_fx)
        run.PushRatio(underside.HullDeviation(Bend::Right, run.LineScale()), run.Width());
    else
        run.PushUndefined();
}

// A dot under a stem or a neck above the foot, wide bays in the sides, the widths of both ends, the centre of the ink.
void RuleA459(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    if (const auto lower = DetachedContour(run.Extreme(run.BottomHalf(), 45), top)) {
        PushLowerPiece(run, ContourOf(top), lower);
        run.PushUndefined(2);
    } else {
        run.PushUndefined(2);
        PushLowerNeck(run);
    }
    run.PushPair(DistancesThenWeights);

    const CFixedNumber wideOpening = 174_fx * run.Height();
    const auto leftSide = run.Outline(150, -150);
    if (BayOpening(leftSide, 0) > wideOpening)
        run.PushRatio(DeltaY(leftSide.ExtremePixel(-3), run.Center()), run.Width());
    else
        run.PushUndefined();

    const auto rightSide = run.Outline(-30, 50);
    if (const CFixedNumber opening = BayOpening(rightSide, 180); opening > wideOpening) {
        run.PushRatio(DeltaY(rightSide.ExtremePixel(-177), run.Center()), run.Width());
        run.PushRatio(opening, run.Height());
    } else {
        run.PushUndefined(2);
    }

    run.PushRatio(DeltaX(run.Extreme(70), run.Extreme(110)), pen);
    run.PushRatio(DeltaX(run.Extreme(-70), run.Extreme(-110)), pen);
    run.PushRatio(DeltaY(run.InkCentre(run.ImageRect()), run.Center()), pen);
}

// A tall piece over a low one, or the bend of the left side of a single piece.
void RuleA460(CDiffRun& run) {
    const auto top = run.Extreme(-120);
    const auto bottom = run.Extreme(135);
    if (const auto upper = DetachedContour(top, bottom))
        run.PushFlag(run.AreBodyAndDot(upper, ContourOf(bottom)));
    else
        run.PushUndefined();

    const auto leftSide = Between(bottom, top);
    run.PushNumber(SagRatio(leftSide, run.PenWidth()));
    run.PushPair(DistancesThenWeights);
}

// Bays in the upper right side, the number of pieces, and how the ink fills the lower right corner.
void RuleA461(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    if (const auto upperRight = Between(run.Extreme(-30), run.Extreme(run.Rows(0_fx, 563_fx), 70))) {
        run.PushRatio(upperRight.HullDeviation(Bend::Right), run.PenWidth());
        run.PushCount(upperRight.ConcavityCount(180, 1_px, Bend::Left));
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(run.Extreme(90).SameContour(run.Extreme(-90)));
    run.PushFlag(run.CountContours(2_px) == 2);
    run.PushRatio(run.ContourAt(90).DistanceToPoint(run.ImageRect().BottomRight()), run.Width());
    run.PushRatio(DeltaY(run.Extreme(-150), run.Extreme(30)), run.Height());
}

// Whether the head of a stem is wider than its middle, and bays in its foot. A plain stem is the first reading.
void RuleA462(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    const auto stemLeft = run.HitFromLeft(512_fx);
    const auto stemRight = run.ExitFromLeft(512_fx);
    if (const auto head = Between(stemLeft, stemRight); head && top.SameContour(stemLeft)) {
        const CFixedNumber rightBulge = head.ConcavityDepth(0, Bend::Right);
        const CFixedNumber leftBulge = head.ConcavityDepth(180, Bend::Right);
        run.PushRatio(rightBulge + leftBulge, pen);
        if (leftBulge == 0_fx && rightBulge == 0_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }

    const auto headRight = run.Extreme(run.TopHalf(), -45);
    const auto headLeft = run.Extreme(run.TopHalf(), -135);
    const CFixedNumber footWidth = DeltaX(run.Extreme(run.BottomHalf(), 45), run.Extreme(run.BottomHalf(), 135));
    run.PushRatio(DeltaX(headRight, headLeft) + 1_px, footWidth + 1_px);

    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (stemLeft && stemRight) {
        const CFixedNumber leftOverhang = DeltaX(stemLeft, headLeft);
        const CFixedNumber rightOverhang = DeltaX(headRight, stemRight);
        if (leftOverhang <= 0_fx && rightOverhang <= 0_fx)
            return run.FirstWins();
        run.PushRatio(leftOverhang, pen);
        run.PushRatio(rightOverhang, pen);
    } else {
        run.PushUndefined(2);
    }

    const auto foot = top.SameContour(run.Extreme(90)) ? Between(run.ExitFromLeft(716_fx), run.HitFromLeft(716_fx))
                                                       : CSingleContourPart();
    run.PushNumber(foot ? SideBays(foot) / pen : Unmeasured);
    run.PushCount(run.CountContours(3_px));
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(WeightsThenDistances);
}

// The level of a bay in the left side, the width of the foot, and a tip that points up on the right side.
void RuleA463(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide = run.Outline(155, -150);
    const auto bay = leftSide ? leftSide.ConcavityPixel(-10, Bend::Left) : CContourPixel();
    run.PushNumber(bay ? run.FromInkTop(bay) / run.Height() : Unmeasured);
    run.PushRatio(DeltaX(run.Extreme(70), run.Extreme(110)), run.Width());
    const auto rightSide = run.Outline(-55, 50);
    run.PushNumber(TipRatio(rightSide, -90, run.Width()));
}

constexpr CDiffSlot Rows[] = {
    {453, RuleA453, 5},  {454, Weights},      {455, RuleA455, 12}, {456, RuleA456, 10},
    {457, Weights},      {458, RuleA458, 10}, {459, RuleA459, 17}, {460, RuleA460, 9},
    {461, RuleA461, 13}, {462, RuleA462, 14}, {463, RuleA463, 10},
};

extern constexpr CDiffTable RulesA0453To0463 = Rows;

}  // namespace Draveth::Rules
