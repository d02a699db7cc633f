#include "rules/kit/DiffRun.h"
#include "rules/shared/TopNotchAndBottomBay.h"

namespace Draveth::Rules {

DiffRule RuleA1297, RuleA1299;

// How much deeper the right side bends in than the left, between rays at a tenth and nine tenths of the height. A
// nearly straight right side whose lower end stands well to the right of its upper one is the first reading.
void RuleB486(CDiffRun& run) {
    const auto rightHigh = run.HitFromRight(102_fx);
    const auto rightLow = run.HitFromRight(921_fx);
    const auto leftHigh = run.HitFromLeft(102_fx);
    const auto leftLow = run.HitFromLeft(921_fx);
    const auto rightSide = Between(rightHigh, rightLow);
    const auto leftSide = Between(leftLow, leftHigh);
    if (rightSide && leftSide) {
        const CFixedNumber leftBay = leftSide.ConcavityDepth(0, Bend::Left);
        const CFixedNumber rightBay = rightSide.ConcavityDepth(180, Bend::Left);
        run.PushRatio(rightBay - leftBay, run.Width() - 1_px);
        if (rightSide.ConcavityDepth(180, Bend::Left) < 2048_fx && DeltaX(rightLow, rightHigh) > 2_px)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
    run.PushPair(CPairBlock{RasterDistance, ContourDistance} + Weights);
}

// The bay of the bottom and the notch of the top, with in printer type the bays either side of the bottom middle,
// and how far down the middle of the top the ink begins. Two deep bays in the bottom are the second reading; a
// square bottom and top the first.
void RuleB487(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    CFixedNumber depthLimit = pen;
    CFixedNumber widthLimit = pen;
    if (run.IsBold() || run.IsPrinter())
        depthLimit = Min(pen, 204_fx * run.Height());
    if (run.IsBold() || run.IsPrinter())
        widthLimit = Min(pen, 204_fx * run.Width());

    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(lowerRight, lowerLeft);

    if (bottom && bottom.MaxConcavityDepth(-90) > depthLimit) {
        if (run.IsBold()) {
            if (bottom.ConcavityDepth(90, Bend::Right) == 0_fx) {
                const auto bayTop = bottom.ExtremePixel(-90);
                const CImagePoint centre = run.ImageRect().Center();
                Check(centre.IsDefined());
                run.PushRatio(DeltaY(centre, bayTop), run.Height());
            } else {
                run.PushUndefined();
            }
        }
        const auto leftCorner = bottom.ExtremePixel(-120);
        const auto rightCorner = bottom.ExtremePixel(-60);
        const auto between = Between(rightCorner, leftCorner);
        if (between) {
            run.PushRatio(between.ConcavityDepth(90, Bend::Right), run.Width());
            if (between.ConcavityDepth(90, Bend::Right) == 0_fx)
                run.PushRatio(DeltaX(rightCorner, leftCorner), run.Width());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(run.IsBold() ? 3 : 2);
    }

    const CImagePoint bottomMiddle = run.ImageRect().BottomSide().PointAt(512_fx);
    const auto middleHit = run.Hit(bottomMiddle, -90);
    const auto rightOfMiddle = Between(lowerRight, middleHit);
    const auto leftOfMiddle = Between(middleHit, lowerLeft);
    const CFixedNumber bayLimit = 153_fx * run.Height();

    if (rightOfMiddle && leftOfMiddle && rightOfMiddle.ConcavityDepth(-90, Bend::Left) > bayLimit &&
        leftOfMiddle.ConcavityDepth(-90, Bend::Left) > bayLimit)
        return run.SecondWins();

    if (run.IsPrinter()) {
        if (rightOfMiddle)
            run.PushRatio(rightOfMiddle.ConcavityDepth(-90, Bend::Left), run.Height());
        else
            run.PushUndefined();
        if (leftOfMiddle)
            run.PushRatio(leftOfMiddle.ConcavityDepth(-90, Bend::Left), run.Height());
        else
            run.PushUndefined();
    }

    const auto upperLeft = run.Extreme(run.LeftHalf(), -60);
    const auto upperRight = run.Extreme(run.RightHalf(), -120);
    const auto top = Between(upperLeft, upperRight);

    if (top && top.MaxConcavityDepth(90) > bayLimit) {
        const auto notchBottom = top.ExtremePixel(90);
        const auto mouthLeft = upperLeft.Next(1);
        const auto mouthRight = upperRight.Prev(1);
        const auto leftSide = Between(upperLeft, notchBottom);
        const auto rightSide = Between(notchBottom, upperRight);
        if (leftSide && rightSide)
            run.PushRatio(leftSide.ChordDeviationPos() + rightSide.ChordDeviationPos(), run.Width());
        else
            run.PushUndefined();
        const auto innerLeft = top.ExtremePixel(120).Prev(1);
        const auto innerRight = top.ExtremePixel(60).Next(1);
        if (run.IsPrinter()) {
            const CFixedNumber mouth = DeltaX(mouthRight, mouthLeft) + 1_px;
            const CFixedNumber inner = DeltaX(innerRight, innerLeft) + 1_px;
            run.PushRatio(inner, mouth);
        }
        if (CPlace(mouthRight) != CPlace(innerRight) && CPlace(mouthLeft) != CPlace(innerLeft)) {
            const int leftDirection = Direction(innerLeft, mouthLeft);
            const int rightDirection = Direction(innerRight, mouthRight);
            run.PushAngle(AngleDifference(rightDirection, leftDirection));
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(run.IsPrinter() ? 3 : 2);
    }

    if (bottom && top) {
        const auto lowLeftCorner = bottom.ExtremePixel(-120);
        const auto lowRightCorner = bottom.ExtremePixel(-60);
        const auto lowBetween = Between(lowRightCorner, lowLeftCorner);
        const auto highLeftCorner = top.ExtremePixel(120);
        const auto highRightCorner = top.ExtremePixel(60);
        const auto highBetween = Between(highLeftCorner, highRightCorner);
        const CFixedNumber least = Max(3_px, widthLimit);
        if (CPlace(lowRightCorner) != CPlace(lowLeftCorner) && CPlace(highRightCorner) != CPlace(highLeftCorner) &&
            lowBetween && highBetween && lowBetween.ChordDeviationNeg() == 0_fx &&
            highBetween.ChordDeviationPos() == 0_fx && DeltaX(lowRightCorner, lowLeftCorner) + 1_px >= least &&
            DeltaX(highRightCorner, highLeftCorner) + 1_px >= least &&
            DeltaX(highRightCorner, highLeftCorner) >= DeltaY(lowLeftCorner, highLeftCorner) &&
            DeltaX(lowRightCorner, lowLeftCorner) >= DeltaY(lowRightCorner, highRightCorner))
            return run.FirstWins();
    }

    run.PushPair(ScoreDistancesWeights);

    const CImagePoint topMiddle = run.ImageRect().TopSide().PointAt(512_fx);
    const auto topHit = run.Hit(topMiddle, 90);
    if (topHit && FromTop(run.ImageRect(), topHit) > 716_fx * pen)
        run.PushRatio(FromTop(run.ImageRect(), topHit), pen);
    else
        run.PushUndefined();
}

// A small image, or one with neither a top nor a bottom, says nothing. Else where a deep notch in the top and a deep
// bay in the bottom lie from the middle, and how the contour runs where a ray from inside each meets it.
void RuleB488(CDiffRun& run) {
    const auto parts = TopAndBottomOrNoScore(run);
    if (!parts)
        return;
    const auto& [top, bottom] = *parts;
    if (IsDeepBend(run, top, 90, false)) {
        PushRightOfMiddle(run, top.ExtremePixel(110));
        PushTopNotchDirection(run, top);
    } else {
        run.PushUndefined(2);
    }
    if (IsDeepBend(run, bottom, -90, true))
        PushBottomBay(run, bottom);
    else
        run.PushUndefined(2);
    run.PushPair(Weights);
}

// The bay of the top and how far it sinks from its chord, and the bay of the bottom, against the height.
void RuleB490(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    const auto lowerLeft = run.Extreme(135);
    const auto top = Between(upperLeft, upperRight);
    if (top) {
        run.PushRatio(top.MaxConcavityDepth(90), run.Height());
        run.PushRatio(top.ChordDeviationNeg(), run.Height());
    } else {
        run.PushUndefined(2);
    }
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Each reading's own weights, then in pens a notch in the top between the upper left and the upper right.
void RuleB492(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutContour);
    const auto upperRight = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 512_fx), -95);
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 512_fx), -85);
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {486, RuleB486, 7},  {487, RuleB487, CFeatureCount(12).But(Font::Bold, 13).But(Font::Printer, 15)},
    {488, RuleB488, 8},  {489, CPairBlock{RasterDistance, ContourDistance, OmnifontDistance}},
    {490, RuleB490, 10}, {491, RuleA1297, 5},
    {492, RuleB492, 8},  {493, RuleA1299, 10},
};

extern constexpr CDiffTable RulesB0486To0493 = Rows;

}  // namespace Draveth::Rules
