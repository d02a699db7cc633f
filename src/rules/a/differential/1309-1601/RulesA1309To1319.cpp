#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Where rays from the left at a quarter and three quarters of the height leave their first stroke, short of the
/// middle, and meet the next: whether the two strokes close a counter that settles for the first reading. Otherwise it
/// pushes the depth and the width of the counter in the gap between the strokes, or nothing measured.
bool SettlesOnCounter(CDiffRun& run, const CContourPixel& topLeft, const CContourPixel& topRight,
                      const CSingleContourPart& top, const CConnectedContour& topContour) {
    const auto upperHit = run.HitFromLeft(256_fx);
    const auto upperExit = run.ExitFromLeft(256_fx);
    const auto lowerExit = run.ExitFromLeft(768_fx);
    const int middle = run.Center().X();
    if (!upperExit || !lowerExit || CPlace(upperExit).X() >= middle || CPlace(lowerExit).X() >= middle) {
        run.PushUndefined(2);
        return false;
    }

    const auto upperNext = run.Hit(upperExit, 0);
    const auto lowerNext = run.Hit(lowerExit, 0);
    const auto innerLeft = Between(upperExit, lowerExit);
    const auto innerRight = Between(lowerNext, upperNext);
    const auto upperGap = Between(upperExit, upperNext);
    const auto lowerGap = Between(lowerNext, lowerExit);
    const auto upperStroke = ContourOf(upperExit);
    const auto lowerStroke = ContourOf(lowerExit);

    // Never false for lowerGap: its ends lie on the contour that joins the stretches before it, at two points. Never
    // false for upperHit: the ray from the paper on the left has left ink, so it has met ink first.
    if (innerLeft && innerRight && upperGap && lowerGap && upperHit &&
        CPlace(lowerGap.ExtremePixel(-90)).Y() > CPlace(upperExit).Y() &&
        CPlace(lowerExit).Y() > CPlace(upperGap.ExtremePixel(90)).Y() && top &&
        (CPlace(top.ExtremePixel(90)).Y() > CPlace(upperExit).Y() ||
         (!topLeft.SameContour(upperExit) && topLeft.SameContour(upperHit) && !lowerExit.SameContour(upperExit) &&
          topContour.HoleCount(4_px) == 2 && topContour.HoleCount(1_px) == 2)) &&
        Abs(ContourHeight(upperStroke) - ContourHeight(lowerStroke)) <
            614_fx * Max(ContourHeight(upperStroke), ContourHeight(lowerStroke))) {
        run.FirstWins();
        return true;
    }

    // Never false for upperNext and lowerNext: innerRight runs between them, so both were found.
    const bool isCounter = innerLeft && innerRight && upperNext && lowerNext &&
                           CPlace(innerLeft.ExtremePixel(-90)).Y() == CPlace(upperExit).Y() &&
                           CPlace(innerLeft.ExtremePixel(90)).Y() == CPlace(lowerExit).Y() &&
                           CPlace(innerRight.ExtremePixel(-90)).Y() == CPlace(upperNext).Y() &&
                           CPlace(innerRight.ExtremePixel(90)).Y() == CPlace(lowerNext).Y() &&
                           // Never false: the ray from the exit runs right along its row, so the next hit
                           // lies further right.
                           CPlace(upperNext).X() > CPlace(upperExit).X();
    if (!isCounter) {
        run.PushUndefined(2);
        return false;
    }

    const auto leftBay = innerLeft.ConcavityPixel(0, Bend::Right);
    const auto rightBay = innerRight.ConcavityPixel(180, Bend::Right);
    if (!topLeft.SameContour(topRight) && leftBay && rightBay) {
        const auto leftPiece = ContourOf(topLeft);
        const auto rightPiece = ContourOf(topRight);
        const auto leftShoulder = leftPiece.ExtremePixelInRect(-45, leftPiece.BoundingRect().TopHalf());
        const auto rightShoulder = rightPiece.ExtremePixelInRect(-135, rightPiece.BoundingRect().TopHalf());
        if ((!run.IsItalic() || (run.CountContours(1_px) == 2 &&
                                 innerLeft.MaxConcavityDepth(0) + innerRight.MaxConcavityDepth(180) > 2_px)) &&
            Abs(DeltaY(rightBay, leftBay)) <= Max(2_px, 512_fx * run.PenWidth()) &&
            DeltaX(rightBay, leftBay) <= DeltaX(rightShoulder, leftShoulder) + 1_px) {
            run.FirstWins();
            return true;
        }
    }
    const CFixedNumber gap = DeltaX(upperNext, upperExit);
    run.PushRatio(innerLeft.MaxConcavityDepth(0) + innerRight.MaxConcavityDepth(180), gap);
    run.PushRatio(DeltaX(innerRight.ExtremePixel(180), innerLeft.ExtremePixel(0)), gap);
    return false;
}

}  // namespace

// The balance of ink between the halves, the valley between the upper corners, and the counter behind the left
// stroke. A deep valley or a closed counter is the first reading; a character under 8 pixels high is not measured.
void RuleA1310(CDiffRun& run) {
    if (run.Height() < 8_px)
        return run.NoScore();
    const int upperInk = run.BlackPixelCount(run.TopHalf());
    const int lowerInk = run.BlackPixelCount(run.BottomHalf());
    run.PushNumber(IntDivideToFixed(upperInk - lowerInk, lowerInk));

    const auto topLeft = run.Extreme(run.TopHalf(), -135);
    const auto topRight = run.Extreme(run.TopHalf(), -45);
    const auto top = Between(topLeft, topRight);
    const auto topContour = ContourOf(topLeft);
    if (top) {
        if (top.MaxConcavityDepth(90) > run.PenWidth() && top.MaxConcavityDepth(0) > 0_fx &&
            top.MaxConcavityDepth(180) > 0_fx)
            return run.FirstWins();
        run.PushRatio(top.MaxConcavityDepth(90), run.Height());
    } else {
        run.PushUndefined();
    }

    if (SettlesOnCounter(run, topLeft, topRight, top, topContour))
        return;
    run.PushPair(DistancesThenWeights);
}

// How far, in pens, the middle of the stroke that a low ray from the left comes out of lies left of the middle.
void RuleA1313(CDiffRun& run) {
    const auto lowHit = run.HitFromLeft(768_fx);
    const auto lowExit = run.ExitFromLeft(768_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (lowHit && lowExit && !lowHit.SameContour(lowExit)) {
        const CImageRect stroke = ContourOf(lowExit).OuterRect();
        run.PushRatio(DeltaX(run.Center(), stroke.Center()), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (run.IsPrinter() || run.IsItalic())
        run.PushPair(Distances);
    run.PushPair(Weights);
}

// The height of the ink's centre, the dent of the left side between two rays, and where the upper left extremes lie,
// in pens.
void RuleA1314(CDiffRun& run) {
    const auto centre = run.InkCentre(run.ImageRect());
    run.PushRatio(DeltaY(run.Center(), centre), run.Height());

    const auto upperHit = run.HitFromLeft(307_fx);
    const auto lowerHit = run.HitFromLeft(614_fx);
    const auto leftSide = Between(lowerHit, upperHit);
    run.PushNumber(leftSide ? leftSide.MaxConcavityDepth(0) / run.PenWidth() : Unmeasured);

    const auto leftOfTop = run.Extreme(run.TopHalf(), -175);
    const auto topHit = run.HitFromTop(512_fx);
    const auto shoulder = Between(upperHit, topHit);
    if (shoulder && shoulder.ConcavityDepth(90, Bend::Left) < run.PenWidth()) {
        const auto arch = Between(leftOfTop, topHit);
        run.PushNumber(arch ? DeltaY(topHit, leftOfTop) / run.PenWidth() : Unmeasured);
    } else {
        run.PushUndefined();
    }

    const auto upperLeft = run.Extreme(run.LeftHalf(), -95);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 95);
    run.PushRatio(DeltaX(upperLeft, lowerLeft), run.PenWidth());
    run.PushRatio(DeltaX(upperLeft, leftOfTop), run.PenWidth());
    run.PushRatio(DeltaY(leftOfTop, upperLeft), run.PenWidth());
    const auto highLeftOfTop = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(highLeftOfTop, upperLeft), run.PenWidth());
    run.PushRatio(DeltaY(highLeftOfTop, upperLeft), run.PenWidth());
    run.PushPair(WeightsThenDistances);
}

// The dent, in pens, of the narrow stretch between the low pixels of two top bands.
void RuleA1315(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lowInTopBand = run.Extreme(run.Rows(0_fx, 358_fx), 70);
    const auto lowInUpperBand = run.Extreme(run.Rows(0_fx, 768_fx), 70);
    const auto stretch = Between(lowInTopBand, lowInUpperBand);
    if (stretch && BoxWidth(stretch) < 358_fx * run.Width())
        run.PushRatio(stretch.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// In bold, where the left-hand stretches turn, in widths, and the dents of two stretches, in pens.
void RuleA1316(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    if (!run.IsBold())
        return run.PushUndefined(3);

    const auto upperInBottom = run.Extreme(run.Rows(716_fx, 1024_fx), -100);
    const auto lowerInLeft = run.Extreme(run.Columns(0_fx, 378_fx), 55);
    const auto lowerStretch = Between(lowerInLeft, upperInBottom);
    if (lowerStretch && lowerStretch.ConcavityDepth(180, Bend::Right) < 2_px)
        run.PushRatio(FromLeft(lowerStretch.BoundingRect(), lowerStretch.ExtremePixel(115)), run.Width());
    else
        run.PushUndefined();

    const auto lowerInTop = run.Extreme(run.Rows(0_fx, 215_fx), 100);
    const auto upperInLeft = run.Extreme(run.Columns(0_fx, 378_fx), -55);
    const auto upperStretch = Between(lowerInTop, upperInLeft);
    if (upperStretch)
        run.PushRatio(FromLeft(upperStretch.BoundingRect(), upperStretch.ExtremePixel(-115)), run.Width());
    else
        run.PushUndefined();

    const auto lowerInTopBand = run.Extreme(run.Rows(0_fx, 307_fx), 100);
    const auto topStretch = Between(lowerInTopBand, upperInLeft);
    run.PushNumber(topStretch ? topStretch.ConcavityDepth(180, Bend::Right) / run.PenWidth() : Unmeasured);

    const auto leftExit = run.ExitFromLeft(768_fx);
    const auto rightExit = run.ExitFromRight(768_fx);
    const auto between = Between(rightExit, leftExit);
    if (between && BoxHeight(between) / run.Height() > 512_fx)
        run.PushRatio(between.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// A small piece apart at the top of the right half, and the bays between the extremes of the halves. Such a piece, or
// a deep bay, is the second reading.
void RuleA1317(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto beforeUpperRight = upperRight.Prev(3);
    if (upperRight.SameContour(lowerRight) || upperRight.SameContour(lowerLeft)) {
        run.PushUndefined();
    } else {
        const auto piece = ContourOf(upperRight);
        if (ContourHeight(piece) > 2_px && ContourWidth(piece) > 2_px && ContourWidth(piece) < 337_fx * run.Width() &&
            ContourHeight(piece) < 337_fx * run.Height())
            return run.SecondWins();
        run.PushRatio(ContourHeight(piece), run.Height());
    }

    const auto rightSide = Between(beforeUpperRight, lowerRight);
    if (rightSide && rightSide.MaxConcavityDepth(180) > 512_fx * run.Width())
        return run.SecondWins();
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom && rightSide && bottom.MaxConcavityDepth(-90) > 675_fx * run.Height() &&
        rightSide.ConcavityDepth(0, Bend::Right) < 1_px)
        return run.SecondWins();

    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(upperLeft, leftOfTop), run.Width());
    run.PushRatio(DeltaY(leftOfTop, upperLeft), run.Height());
    run.PushCount(run.CountContours(512_fx * run.Height()));
    run.PushPair(Weights);
}

// How straight the sides run from the low rays to the upper extremes of the halves, ink in the middle, the dents of
// top and bottom, and where the upper extremes lie. Two sides that never swell out are the first reading.
void RuleA1318(CDiffRun& run) {
    const auto leftHit = run.HitFromLeft(768_fx);
    const auto rightHit = run.HitFromRight(768_fx);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto leftSide = Between(leftHit, upperLeft);
    const auto rightSide = Between(upperRight, rightHit);
    if (leftSide && rightSide && leftSide.ChordDeviationNeg() + rightSide.ChordDeviationNeg() == 0_fx)
        return run.FirstWins();

    const auto highRight = run.Extreme(run.RightHalf(), -85);
    const auto rightOfTop = run.Extreme(run.TopHalf(), -5);
    run.PushRatio(DeltaY(rightOfTop, highRight), run.PenWidth());
    run.PushFlag(run.IsBlackAt(run.PointAt(512_fx, 460_fx)));

    const auto top = Between(upperLeft, upperRight);
    const auto bottom = Between(rightHit, leftHit);
    if (top && top.MaxConcavityDepth(90) > run.PenWidth() && top.MaxConcavityDepth(90) < 614_fx * run.Height())
        run.PushRatio(top.MaxConcavityDepth(90), run.Height());
    else
        run.PushUndefined();
    if (bottom && bottom.MaxConcavityDepth(-90) > 2 * run.PenWidth())
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();

    const auto leftOfTop = run.Extreme(run.TopHalf(), -175);
    const auto rightOfTopAgain = run.Extreme(run.TopHalf(), -5);
    run.PushRatio(DeltaY(leftOfTop, upperLeft), run.Height());
    run.PushRatio(DeltaX(upperLeft, leftOfTop), run.Width());
    run.PushRatio(DeltaY(rightOfTopAgain, upperRight), run.Height());
    run.PushRatio(DeltaX(rightOfTopAgain, upperRight), run.Width());
    run.PushPair(Weights);
}

// How far apart the upper extremes of the left half lie, in pens, and the dent of the left side between the top
// band and the upper band.
void RuleA1319(CDiffRun& run) {
    run.PushPair(RasterContourThenOwnRaster);
    const CImageRect leftHalf = run.Columns(0_fx, 512_fx);
    const auto upperLeft = run.Extreme(leftHalf, -100);
    const auto upperRight = run.Extreme(leftHalf, -80);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.PenWidth());

    const auto belowTopBand = run.Extreme(run.Rows(153_fx, 1024_fx), -70);
    const auto lowInUpperBand = run.Extreme(run.Rows(0_fx, 716_fx), 70);
    const auto leftSide = Between(belowTopBand, lowInUpperBand);
    run.PushNumber(leftSide ? leftSide.ConcavityDepth(0, Bend::Right) / run.PenWidth() : Unmeasured);
}

constexpr CDiffSlot Rows[] = {
    {1309, CPairBlock{RasterDistance, ContourDistance, OmnifontPairScore}},
    {1310, RuleA1310, 11},
    {1311, DistancesThenWeights},
    {1312, DistancesThenWeights},
    {1313, RuleA1313, CFeatureCount(5).But(Font::Printer, 8).But(Font::Italic, 8)},
    {1314, RuleA1314, 15},
    {1315, RuleA1315, 5},
    {1316, RuleA1316, CFeatureCount(9).But(Font::Bold, 10)},
    {1317, RuleA1317, 8},
    {1318, RuleA1318, 12},
    {1319, RuleA1319, 8},
};
extern constexpr CDiffTable RulesA1309To1319 = Rows;

}  // namespace Draveth::Rules
