#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How much deeper the right side's bay is than the left side's, between rays from both sides near the top and the
// bottom; a shallow narrow right side is the first reading. Then whether a narrow right side has a tip.
void RuleA1292(CDiffRun& run) {
    const auto rightHigh = run.HitFromRight(102_fx);
    const auto rightLow = run.HitFromRight(921_fx);
    const auto leftHigh = run.HitFromLeft(102_fx);
    const auto leftLow = run.HitFromLeft(921_fx);
    const auto rightSide = Between(rightHigh, rightLow);
    const auto leftSide = Between(leftLow, leftHigh);
    if (rightSide && leftSide) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left) - leftSide.ConcavityDepth(0, Bend::Left),
                      run.Width() - 1_px);
        if (rightSide.ConcavityDepth(180, Bend::Left) < 2048_fx && DeltaX(rightLow, rightHigh) > 2_px &&
            DeltaX(rightLow, rightHigh) < 563_fx * run.Width())
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
    run.PushPair(CPairBlock{RasterDistance, ContourDistance} + Weights);
    if (rightSide && DeltaX(rightLow, rightHigh) < 215_fx * run.Width())
        run.PushFlag(rightSide.ConcavityDepth(0, Bend::Right) > 1024_fx);
    else
        run.PushUndefined();
}

namespace {

/// A bay in the bottom deeper than the pen, and in it the upper stretch between its upper corners.
struct CBottomBay {
    CSingleContourPart bottom;
    CContourPixel leftCorner;
    CContourPixel rightCorner;
    CSingleContourPart between;
    bool isDeep;
};

/// A notch in the top, and the stretches on either side of its bottom.
struct CTopNotch {
    CContourPixel left;
    CContourPixel right;
    CSingleContourPart top;
    bool isDeep;
};

/// Turns a difference of directions into (-180, 180].
int HalfTurn(int degrees) {
    while (degrees > 180)
        degrees -= 360;
    while (degrees <= -180)
        degrees += 360;
    return degrees;
}

/// The features of a deep bay in the bottom: where its bottom lies from the middle and how high the bottom reaches
/// (both in bold type only), and a tip in the stretch between its upper corners and how wide that is.
void PushBottomBay(CDiffRun& run, const CBottomBay& bay) {
    if (run.IsBold()) {
        const auto bayBottom = bay.isDeep ? bay.bottom.ConcavityPixel(-90, Bend::Left) : CContourPixel();
        if (bayBottom)
            run.PushRatio(Abs(Pixels(CPlace(bayBottom).X() - run.Center().x)), run.Width());
        else
            run.PushUndefined();
        if (bay.isDeep && bay.bottom.ConcavityDepth(90, Bend::Right) == 0_px)
            run.PushRatio(Pixels(run.Center().y - CPlace(bay.bottom.ExtremePixel(-90)).Y()), run.Height());
        else
            run.PushUndefined();
    }
    if (bay.isDeep && bay.between)
        run.PushRatio(bay.between.ConcavityDepth(90, Bend::Right), run.Width());
    else
        run.PushUndefined();
    if (bay.isDeep && bay.between && bay.between.ConcavityDepth(90, Bend::Right) == 0_px)
        run.PushRatio(DeltaX(bay.rightCorner, bay.leftCorner), run.Width());
    else
        run.PushUndefined();
}

/// The features of a deep notch in the top: how far its sides sag, in printer type how wide its mouth is against
/// its top, and the angle between its sides at the mouth.
void PushTopNotch(CDiffRun& run, const CTopNotch& notch) {
    CContourPixel mouthLeft, mouthRight, innerLeft, innerRight;
    if (notch.isDeep) {
        const auto notchBottom = notch.top.ExtremePixel(90);
        const auto leftSide = Between(notch.left, notchBottom);
        const auto rightSide = Between(notchBottom, notch.right);
        const auto innerLeftCorner = notch.top.ExtremePixel(120);
        const auto innerRightCorner = notch.top.ExtremePixel(60);
        mouthLeft = notch.left.Next(1);
        mouthRight = notch.right.Prev(1);
        innerLeft = innerLeftCorner.Prev(1);
        innerRight = innerRightCorner.Next(1);
        if (leftSide && rightSide)
            run.PushRatio(leftSide.ChordDeviationPos() + rightSide.ChordDeviationPos(), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (run.IsPrinter()) {
        if (notch.isDeep)
            run.PushRatio(Pixels(CPlace(innerRight).X() - CPlace(innerLeft).X() + 1),
                          Pixels(CPlace(mouthRight).X() - CPlace(mouthLeft).X() + 1));
        else
            run.PushUndefined();
    }
    if (notch.isDeep && CPlace(mouthRight) != CPlace(innerRight) && CPlace(mouthLeft) != CPlace(innerLeft))
        run.PushAngle(HalfTurn(Direction(innerLeft, mouthLeft) - Direction(innerRight, mouthRight)));
    else
        run.PushUndefined();
}

/// Whether the bottom and the top both close squarely: a flat stretch between the corners of each, as wide as a
/// few pixels and as the pen, and wider than the sides between them are tall.
bool IsSquare(const CBottomBay& bay, const CSingleContourPart& top, CFixedNumber cappedWidth) {
    if (!bay.bottom || !top)
        return false;
    const auto highLeftCorner = top.ExtremePixel(120);
    const auto highRightCorner = top.ExtremePixel(60);
    const CPlace lowLeft = bay.leftCorner;
    const CPlace lowRight = bay.rightCorner;
    const CPlace highLeft = highLeftCorner;
    const CPlace highRight = highRightCorner;
    if (lowRight == lowLeft || highRight == highLeft)
        return false;
    const auto upper = Between(highLeftCorner, highRightCorner);
    const CFixedNumber least = Max(3072_fx, cappedWidth);
    // Never false for either: each pair of corners lies on one contour at two different points, so the stretch is
    // there.
    return bay.between && upper && bay.between.ChordDeviationNeg() == 0_px && upper.ChordDeviationPos() == 0_px &&
           Pixels(lowRight.X() - lowLeft.X() + 1) >= least && Pixels(highRight.X() - highLeft.X() + 1) >= least &&
           Pixels(highRight.X() - highLeft.X()) >= Pixels(lowLeft.Y() - highLeft.Y()) &&
           Pixels(lowRight.X() - lowLeft.X()) >= Pixels(lowRight.Y() - highRight.Y());
}

}  // namespace

// The bays of the bottom and the notch of the top, and in printer type the bays either side of the bottom middle; a
// bottom with two deep bays is the second reading, a square bottom and top the first.
void RuleA1293(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const bool isCapped = run.IsBold() || run.IsPrinter();
    const CFixedNumber cappedHeight = isCapped ? Min(pen, 204_fx * run.Height()) : pen;
    const CFixedNumber cappedWidth = isCapped ? Min(pen, 204_fx * run.Width()) : pen;

    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    CBottomBay bay{Between(lowerRight, lowerLeft), {}, {}, {}, false};
    if (bay.bottom) {
        bay.leftCorner = bay.bottom.ExtremePixel(-120);
        bay.rightCorner = bay.bottom.ExtremePixel(-60);
    }
    bay.between = Between(bay.rightCorner, bay.leftCorner);
    bay.isDeep = bay.bottom && bay.bottom.MaxConcavityDepth(-90) > cappedHeight;
    PushBottomBay(run, bay);

    const auto bottomMiddle = run.HitFromBottom(512_fx);
    const auto rightOfMiddle = Between(lowerRight, bottomMiddle);
    const auto leftOfMiddle = Between(bottomMiddle, lowerLeft);
    if (rightOfMiddle && leftOfMiddle && rightOfMiddle.ConcavityDepth(-90, Bend::Left) > 153_fx * run.Height() &&
        leftOfMiddle.ConcavityDepth(-90, Bend::Left) > 153_fx * run.Height())
        return run.SecondWins();
    if (run.IsPrinter()) {
        run.PushNumber(BayRatio(rightOfMiddle, -90, run.Height()));
        run.PushNumber(BayRatio(leftOfMiddle, -90, run.Height()));
    }

    const auto upperLeft = run.Extreme(run.LeftHalf(), -60);
    const auto upperRight = run.Extreme(run.RightHalf(), -120);
    const auto top = Between(upperLeft, upperRight);
    const CTopNotch notch{upperLeft, upperRight, top, top && top.MaxConcavityDepth(90) > 153_fx * run.Height()};
    PushTopNotch(run, notch);
    run.PushPair(ScoreDistancesWeights);
    if (IsSquare(bay, top, cappedWidth))
        return run.FirstWins();
}

constexpr CDiffSlot Rows[] = {
    {1292, RuleA1292, 8},
    {1293, RuleA1293, CFeatureCount(11).But(Font::Bold, 13).But(Font::Printer, 14)},
};

extern constexpr CDiffTable RulesA1292To1293 = Rows;

}  // namespace Draveth::Rules
