#include "rules/a/differential/1309-1601/Strips.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The omnifont distance, the pair score, the contour distance and the raster weight.
constexpr CPairBlock OmnifontScoreContourRaster = {OmnifontDistance, OmnifontPairScore, ContourDistance, RasterWeight};

}  // namespace

// How far the top's right and the middle of the top strip lie from the bottom's right and from the stroke a middle
// ray crosses, and the bays of the top, in pens. Characters under 8 pixels high are not measured.
void RuleA1345(CDiffRun& run) {
    if (run.Height() < 8_px)
        return run.NoScore();
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    const auto rightOfTop = run.Extreme(run.TopHalf(), -10);
    const auto rightOfBottom = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(rightOfBottom, rightOfTop), run.PenWidth());

    const CImageRect topStrip = Strip(run, 0_fx, 204_fx);
    const auto topStripRight = run.Extreme(topStrip, 0);
    const auto topStripLeft = run.Extreme(topStrip, 180);
    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto rayHit = run.Hit(ray);
    const auto rayExit = run.Exit(ray);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (rayHit && rayExit && rayHit.Point() != rayExit.Point()) {
        const CImageSegment stroke = Segment(rayHit, rayExit);
        const CPlace strokeMiddle = stroke.PointAt(512_fx);
        const CPlace topMiddle = Segment(topStripRight, topStripLeft).PointAt(512_fx);
        run.PushRatio(DeltaX(topMiddle, strokeMiddle), run.PenWidth());
        const CFixedNumber overhang = DeltaX(topStripRight, rayExit) - DeltaX(rayHit, topStripLeft);
        run.PushRatio(overhang, stroke.LengthFixed());
    } else {
        run.PushUndefined(2);
    }

    const auto top = Between(leftOfTop, rightOfTop);
    if (top) {
        run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
        run.PushRatio(Pixels(top.MaxConcavityOpening(90)), run.PenWidth());
        run.PushRatio(top.MaxConcavityDepth(-90), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(Weights);
}

// How far the upper extremes lie below the topmost pixel, how far the lower left reaches beyond a low ray, in pens,
// and the bay and the foot of the stretch between two low extremes.
void RuleA1346(CDiffRun& run) {
    const auto lowHit = run.HitFromLeft(675_fx);
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    const auto topmost = run.Extreme(-90);
    const auto rightOfTop = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(leftOfTop, topmost), run.PenWidth());
    run.PushRatio(DeltaY(rightOfTop, topmost), run.PenWidth());
    if (lowHit && CPlace(lowHit).X() < run.Center().X()) {
        const auto lowerLeft = run.Extreme(run.BottomHalf(), 135);
        run.PushRatio(DeltaX(lowHit, lowerLeft), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);

    const auto lowInUpperBand = run.Extreme(run.Rows(0_fx, 747_fx), 100);
    const auto lowInRightHalf = run.Extreme(run.Columns(512_fx, 1024_fx), 100);
    const auto stretch = Between(lowInRightHalf, lowInUpperBand);
    if (stretch && BoxHeight(stretch) < 307_fx * run.Height()) {
        run.PushRatio(stretch.ConcavityDepth(180, Bend::Right), run.Width());
        const auto lowerLeft = stretch.ExtremePixel(150);
        run.PushRatio(FromBottom(stretch.BoundingRect(), lowerLeft), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

// How wide, in pens, the strokes are that rays from the left cross high and low.
void RuleA1348(CDiffRun& run) {
    const auto upperHit = run.HitFromLeft(337_fx);
    const auto upperExit = run.ExitFromLeft(337_fx);
    const auto upperStroke = Between(upperHit, upperExit);
    const auto lowerExit = run.ExitFromLeft(819_fx);
    const auto lowerHit = run.HitFromLeft(819_fx);
    const auto lowerStroke = Between(lowerExit, lowerHit);
    run.PushNumber(upperStroke ? BoxWidth(upperStroke) / run.PenWidth() : Unmeasured);
    run.PushNumber(lowerStroke ? BoxWidth(lowerStroke) / run.PenWidth() : Unmeasured);
    run.PushPair(DistancesThenWeights);
}

// How far right the ink of the top strip and its rightmost pixel lie against those of lower strips, in widths.
// Characters of 10 pixels or less are not measured.
void RuleA1349(CDiffRun& run) {
    if (run.Height() <= 10_px)
        return run.NoScore();
    const CImageRect topStrip = Strip(run, 0_fx, 153_fx);
    const auto topRight = run.Extreme(topStrip, 0);
    const auto bottomRight = run.Extreme(Strip(run, 870_fx, 1024_fx), 0);
    const auto topCentre = run.InkCentre(topStrip);
    const auto middleCentre = run.InkCentre(Strip(run, 512_fx, 665_fx));
    run.PushRatio(DeltaX(topCentre, middleCentre), run.Width());
    run.PushRatio(DeltaX(topRight, bottomRight), run.Width());
    run.PushPair(DistancesThenWeights);
}

// How far right the ink of the bottom strip lies against the strip above it, the bays of a low stroke, and where the
// lower and upper extremes lie.
void RuleA1350(CDiffRun& run) {
    if (run.Height() > 10_px) {
        const auto lowCentre = run.InkCentre(Strip(run, 716_fx, 870_fx));
        const auto bottomCentre = run.InkCentre(Strip(run, 870_fx, 1024_fx));
        run.PushRatio(DeltaX(bottomCentre, lowCentre), run.Width());
    } else {
        run.PushUndefined();
    }
    const auto lowExit = run.ExitFromLeft(819_fx);
    const auto lowHit = run.HitFromLeft(819_fx);
    const auto lowStroke = Between(lowExit, lowHit);
    run.PushNumber(lowStroke ? (lowStroke.MaxConcavityDepth(0) - lowStroke.MaxConcavityDepth(180)) / run.Width()
                             : Unmeasured);
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkLeft(run.Extreme(121)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(-121)), run.Width());
    const auto upperLeft = run.Extreme(-100);
    const auto upperRight = run.Extreme(-77);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.PenWidth());
}

// How far below the ink's top the left of the top band lies, in heights.
void RuleA1351(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkTop(run.Extreme(run.Rows(0_fx, 358_fx), -165)), run.Height());
}

// The bay of the right side, in widths.
void RuleA1352(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    const auto rightSide = Between(upperRight, lowerRight);
    run.PushNumber(rightSide ? rightSide.ConcavityDepth(0, Bend::Right) / run.Width() : Unmeasured);
    run.PushPair(DistancesThenWeights);
}

// The bay of the left side between rays at a quarter and three quarters of the height, in pens: one shallower than a
// quarter of the pen is the first reading. Then how far the low extremes lie from the middle row, in widths.
void RuleA1353(CDiffRun& run) {
    const auto lowerHit = run.HitFromLeft(768_fx);
    const auto upperHit = run.HitFromLeft(256_fx);
    const auto leftSide = Between(lowerHit, upperHit);
    if (leftSide) {
        if (leftSide.ConcavityDepth(180, Bend::Right) < 256_fx * run.PenWidth())
            return run.FirstWins();
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    const auto lowInTop = run.Extreme(run.TopHalf(), 100);
    const auto highInBottom = run.Extreme(run.BottomHalf(), -100);
    if (CPlace(highInBottom).X() > CPlace(lowInTop).X())
        run.PushRatio(DeltaY(run.Center(), lowInTop), run.Width());
    else
        run.PushRatio(DeltaY(highInBottom, run.Center()), run.Width());
    run.PushPair(OmnifontScoreContourRaster);
}

// Whether the top's contour has a hole in the top band, and, when that contour is short, the notch under it in pens.
void RuleA1355(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto top = ContourOf(run.Extreme(-90));
    const CImageRect topBand = run.Rows(0_fx, 358_fx);
    run.PushFlag(static_cast<bool>(top.LargestChildContourInRect(topBand)));
    const auto underside = Between(top.ExtremePixel(10), top.ExtremePixel(165));
    if (underside && ContourHeight(top) < 358_fx * run.Height())
        run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Two short upper pieces over a tall one, or in one piece a notched upper stroke or a narrow plain lower one under
// more ink above than below: the second reading. Otherwise the ink below against above, and the number of contours.
void RuleA1356(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowest = run.Extreme(90);
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(lowest) && !upperRight.SameContour(lowest)) {
        const auto leftPiece = ContourOf(upperLeft);
        const auto rightPiece = ContourOf(upperRight);
        const auto lowerPiece = ContourOf(lowest);
        if (ContourHeight(leftPiece) < 307_fx * run.Height() && ContourHeight(rightPiece) < 307_fx * run.Height() &&
            ContourHeight(lowerPiece) > 614_fx * run.Height() &&
            CPlace(lowerPiece.ExtremePixel(-90)).Y() > CPlace(leftPiece.ExtremePixel(90)).Y() &&
            CPlace(lowerPiece.ExtremePixel(-90)).Y() > CPlace(rightPiece.ExtremePixel(90)).Y())
            return run.SecondWins();
    }

    if (upperLeft.SameContour(lowest) && upperRight.SameContour(lowest)) {
        const int upperInk = run.BlackPixelCount(Strip(run, 0_fx, 409_fx));
        const int lowerInk = run.BlackPixelCount(Strip(run, 614_fx, 1024_fx));
        // Never false: the frame is at least two rows tall, so the upper strip reaches the ink's first row.
        run.PushNumber(upperInk > 0 ? IntDivideToFixed(lowerInk, upperInk) : Unmeasured);

        const auto upperHit = run.HitFromLeft(204_fx);
        const auto upperStroke = Between(upperHit, run.ExitFromLeft(204_fx));
        if (upperStroke && !run.IsItalic() && upperInk > lowerInk &&
            CPlace(upperStroke.ExtremePixel(90)).Y() == CPlace(upperHit).Y() &&
            upperStroke.ConcavityDepth(0, Bend::Left) > 0_fx && upperStroke.ConcavityDepth(180, Bend::Left) > 0_fx &&
            upperStroke.ConcavityDepth(90, Bend::Left) > 0_fx)
            return run.SecondWins();

        const auto lowerHit = run.HitFromLeft(716_fx);
        const auto lowerStroke = Between(run.ExitFromLeft(716_fx), lowerHit);
        if (upperInk > lowerInk && upperStroke && lowerStroke &&
            CPlace(lowerHit).Y() == CPlace(lowerStroke.ExtremePixel(-90)).Y() &&
            lowerStroke.ConcavityDepth(0, Bend::Right) == 0_fx &&
            lowerStroke.ConcavityDepth(180, Bend::Right) == 0_fx &&
            BoxWidth(upperStroke) > BoxWidth(lowerStroke) + 1_px)
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(1_px));
    run.PushPair(DistancesThenWeights);
}

// Whether the top and the bottom lie on one contour.
void RuleA1357(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    run.PushFlag(run.Extreme(-90).SameContour(run.Extreme(90)));
}

// Where a short top piece reaches right, in widths, and how it stretches along one diagonal against the other; then
// the bay of the upper right, in pens.
void RuleA1358(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto top = ContourOf(run.Extreme(-90));
    if (ContourHeight(top) < 358_fx * run.Height()) {
        const auto lowerRight = top.ExtremePixel(77);
        run.PushRatio(run.FromInkRight(lowerRight), run.Width());
        const CFixedNumber acrossDown = Max(top.ExtentAlong(37), 1_px);
        run.PushRatio(top.ExtentAlong(-43), acrossDown);
    } else {
        run.PushUndefined(2);
    }
    const auto upperRight = Between(run.Extreme(-70), run.Extreme(run.Rows(0_fx, 512_fx), 70));
    run.PushNumber(upperRight ? upperRight.ConcavityDepth(180, Bend::Left) / run.PenWidth() : Unmeasured);
}

constexpr CDiffSlot Rows[] = {
    {1345, RuleA1345, 10}, {1346, RuleA1346, 12},        {1347, DistancesThenWeights}, {1348, RuleA1348, 9},
    {1349, RuleA1349, 9},  {1350, RuleA1350, 12},        {1351, RuleA1351, 7},         {1352, RuleA1352, 8},
    {1353, RuleA1353, 6},  {1354, DistancesThenWeights}, {1355, RuleA1355, 9},         {1356, RuleA1356, 9},
    {1357, RuleA1357, 11}, {1358, RuleA1358, 10},
};
extern constexpr CDiffTable RulesA1345To1358 = Rows;

}  // namespace Draveth::Rules
