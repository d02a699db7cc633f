#include "rules/shared/RightArm.h"

namespace Draveth::Rules {

DiffRule RuleA1382, RuleA1391, RuleA1393, RuleA1395;

// How many notches from below, deeper than a pixel, the bottom has between the lower right and lower left extremes.
void RuleB543(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerLeft = run.Extreme(130);
    const auto lowerRight = run.Extreme(70);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom)
        run.PushCount(bottom.ConcavityCount(-87, 1_px, Bend::Left));
    else
        run.PushUndefined();
}

// The bay from the left in the right half, in widths.
void RuleB544(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto rightOutline = Between(upperRight, lowerRight);
    if (rightOutline)
        run.PushRatio(rightOutline.ConcavityDepth(180, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The strokes that rays meet high on the left and on the right, where the upper right lies against the top right,
// the upper left side and the lower right bow. A deep plain bay in the right stroke under a far upper right, or a
// deep notch under a flat top right, decide the pair, as the lower right bow may.
void RuleB545(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImagePoint centre = run.Center();
    const CFixedNumber rightPen = run.PenWidthInRect(run.RightHalf());

    const auto leftHit = run.HitFromLeft(256_fx);
    const auto leftExit = run.ExitFromLeft(256_fx);
    const auto leftStroke = Between(leftHit, leftExit);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (leftHit && leftExit && CPlace(leftExit).X() < centre.X() && leftHit.SameContour(leftExit) && leftStroke &&
        CPlace(leftStroke.ExtremePixel(90)).Y() == CPlace(leftHit).Y()) {
        const auto strokeRight = leftStroke.ExtremePixel(0);
        run.PushRatio(Pixels(centre.X() - CPlace(strokeRight).X()), run.Width() - 1_px);
    } else {
        run.PushUndefined();
    }

    const CFixedNumber rightStart = run.IsItalic() ? 512_fx : 675_fx;
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight =
        run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(rightStart), rect.BottomRight()), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, upperRight), rightPen);
    run.PushRatio(DeltaX(topRight, upperRight), rightPen);

    const auto rightHit = run.HitFromRight(256_fx);
    const auto rightExit = run.ExitFromRight(256_fx);
    const auto rightStroke = Between(rightExit, rightHit);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (rightHit && rightExit && CPlace(rightExit).X() > centre.X() && rightStroke &&
        CPlace(rightStroke.ExtremePixel(90)).Y() == CPlace(rightHit).Y()) {
        if (rightStroke.ConcavityDepth(180, Bend::Right) >= 2_px &&
            rightStroke.ConcavityDepth(0, Bend::Right) == 0_fx && DeltaX(topRight, upperRight) > Max(2_px, rightPen) &&
            DeltaY(topRight, upperRight) >= Max(2_px, 512_fx * rightPen))
            return run.SecondWins();
        run.PushRatio(rightStroke.ConcavityDepth(180, Bend::Right) - rightStroke.ConcavityDepth(0, Bend::Right),
                      run.Width() - 1_px);
    } else {
        run.PushUndefined();
    }

    const auto upperLeftSide = Between(upperLeft, upperRight);
    if (upperLeftSide) {
        run.PushRatio(upperLeftSide.ConcavityDepth(90, Bend::Left), run.Height() - 1_px);
        run.PushRatio(upperLeftSide.ChordDeviationNeg(), run.Width() - 1_px);
        if (upperLeftSide.ConcavityDepth(90, Bend::Left) < rightPen)
            run.PushRatio(upperLeftSide.HullDeviation(Bend::Right, NoThreshold), rightPen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }

    const auto lowerRightCorner = run.Extreme(run.RightHalf(), 45);
    const auto upperRightCorner = run.Extreme(run.RightHalf(), -45);
    const auto rightSide = Between(upperRightCorner, lowerRightCorner);
    if (rightSide && rightSide.ConcavityDepth(90, Bend::Left) == 0_fx && upperLeftSide &&
        upperLeftSide.ConcavityDepth(90, Bend::Left) > 256_fx * run.Height()) {
        if (rightSide.ConcavityDepth(-90, Bend::Left) >= 3_px)
            return run.FirstWins();
        const CImageRect box = rightSide.BoundingRect();
        run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Left), Height(box) + 1_px);
    } else {
        run.PushUndefined();
    }

    if (SettlesOnRightArm(run, upperLeftSide, rightSide, upperRightCorner, upperRight, rightPen))
        return;
    run.PushPair(WeightsThenDistances);
}

// The bays of the left and right outlines between rays high and low, and the bay from the right between two rays
// whose places follow the font. Module A's 1400 goes on from it.
void RuleB546(CDiffRun& run) {
    const auto rightUpper = run.HitFromRight(102_fx);
    const auto rightLower = run.HitFromRight(921_fx);
    const auto leftUpper = run.HitFromLeft(102_fx);
    const auto leftLower = run.HitFromLeft(921_fx);
    const auto rightOutline = Between(rightUpper, rightLower);
    const auto leftOutline = Between(leftLower, leftUpper);
    if (rightOutline && leftOutline)
        run.PushRatio(rightOutline.ConcavityDepth(180, Bend::Left) - leftOutline.ConcavityDepth(0, Bend::Left),
                      run.Width() - 1_px);
    else
        run.PushUndefined();

    const bool isSteady = run.IsPrinter() || run.IsItalic() || run.IsBold();
    const CFixedNumber upperFraction = isSteady ? 256_fx : 204_fx;
    const CFixedNumber lowerFraction = isSteady ? 768_fx : 819_fx;
    const auto innerUpper = run.HitFromLeft(upperFraction);
    const auto innerLower = run.HitFromLeft(lowerFraction);
    const auto innerOutline = Between(innerLower, innerUpper);
    if (innerOutline)
        run.PushRatio(innerOutline.ConcavityDepth(0, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The bay from the left in the left half, the holes of the upper left contour, and for one without holes the bays
// of the top and the bottom, in widths and heights.
void RuleB547(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto leftOutline = Between(lowerLeft, upperLeft);
    if (leftOutline)
        run.PushRatio(leftOutline.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();

    const int holes = ContourOf(upperLeft).HoleCount(1_px);
    run.PushCount(holes);
    if (holes == 0) {
        const auto upperRight = run.Extreme(run.RightHalf(), -80);
        const auto lowerRight = run.Extreme(run.RightHalf(), 80);
        const auto top = Between(upperLeft, upperRight);
        const auto bottom = Between(lowerRight, lowerLeft);
        if (top && bottom)
            run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left) + top.ConcavityDepth(90, Bend::Left),
                          run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The height against the width, whether the top has one notch deeper than one and a half pixels, and the bay from
// the left in the right side against the one from the right in the left side.
void RuleB548(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    run.PushRatio(run.Height(), run.Width());

    const auto topRight = run.Extreme(-75);
    const auto topLeft = run.Extreme(-115);
    const auto top = Between(topLeft, topRight);
    if (top)
        run.PushFlag(top.ConcavityCount(90, 1536_fx, Bend::Left) == 1);
    else
        run.PushUndefined();

    const auto lowerRight = run.Extreme(25);
    const auto upperRight = run.Extreme(-25);
    const auto rightSide = Between(upperRight, lowerRight);
    const auto upperLeft = run.Extreme(-155);
    const auto lowerLeft = run.Extreme(155);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (rightSide && leftSide) {
        const CFixedNumber leftBay = Max(1_px, leftSide.ConcavityDepth(0, Bend::Left));
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), leftBay);
    } else {
        run.PushUndefined();
    }
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {539, RuleA1382, 9}, {540, RuleA1391, 6}, {541, RuleA1393, 8}, {542, RuleA1395, 6}, {543, RuleB543, 8},
    {544, RuleB544, 5},  {545, RuleB545, 19}, {546, RuleB546, 9},  {547, RuleB547, 7},  {548, RuleB548, 8},
};

extern constexpr CDiffTable RulesB0539To0548 = Rows;

}  // namespace Draveth::Rules
