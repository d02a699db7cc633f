#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The pair score, the distances, then the weight differences, leaving out the contour classifier.
constexpr CPairBlock ScoreDistancesWeightsWithoutContour = WithoutContour(ScoreDistancesWeights);

/// The sum of the bays from the left and from the right of a stretch across a stroke, in the width less a pixel.
void PushStrokeBays(CDiffRun& run, const CSingleContourPart& across) {
    if (across)
        run.PushRatio(across.ConcavityDepth(0, Bend::Right) + across.ConcavityDepth(180, Bend::Right),
                      run.Width() - 1_px);
    else
        run.PushUndefined();
}

}  // namespace

// Clearances above and below a point in the lower left, the gap between the far left and far right extremes, and the
// height of the stretch between the middles of the sides. A wide gap with balanced clearances over one contour is the
// first reading.
void RuleA1359(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto leftHit = run.Hit(rect.LeftSide().PointAt(512_fx), 0);
    const auto rightHit = run.Hit(rect.RightSide().PointAt(512_fx), 180);
    const auto middle = Between(leftHit, rightHit);
    run.PushPair(DistancesThenEachWeight);

    const CPlace lowLeft =
        run.Extreme(RectBetween(rect.PointAtFraction(0_fx, 563_fx), rect.PointAtFraction(1024_fx, 1024_fx)), -135)
            .Point();
    const CImagePoint sidePoint = rect.LeftSide().PointAt(563_fx);
    const CImagePoint probe = Segment(sidePoint, lowLeft).PointAt(716_fx);
    const auto above = run.Hit(probe, -90);
    const auto below = run.Hit(probe, 90);
    if (above && below) {
        const CFixedNumber clearanceAbove = FromTop(rect, above);
        const CFixedNumber clearanceBelow = FromBottom(rect, below);
        run.PushRatio(clearanceAbove, run.PenWidth());
        run.PushRatio(clearanceBelow, run.PenWidth());
        const CPlace farLeft = run.Extreme(150);
        const CPlace farRight = run.Extreme(35);
        if (DeltaX(farRight, farLeft) > 3 * run.PenWidth() && clearanceAbove / clearanceBelow <= 1433_fx &&
            run.CountContours(716_fx * run.Width()) == 1)
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }

    run.PushFlag(run.Width() < 2 * run.PenWidth());

    if (middle) {
        run.PushRatio(Pixels(middle.BoundingRect().top - rect.top), run.Height());
        const auto upperLeft = Between(leftHit, middle.ExtremePixel(-170));
        if (upperLeft)
            run.PushRatio(FromTop(rect, upperLeft.ExtremePixel(-50)), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// Bays of the left outline between a quarter and three quarters of the height, and how far the ends of the outer and
// inner stretches there lie apart in height.
void RuleA1360(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImagePoint upperSide = rect.LeftSide().PointAt(256_fx);
    const CImagePoint lowerSide = rect.LeftSide().PointAt(768_fx);
    const auto upperHit = run.Hit(upperSide, 0);
    const auto lowerHit = run.Hit(lowerSide, 0);
    const auto upperExit = run.Exit(upperSide, 0);
    const auto lowerExit = run.Exit(lowerSide, 0);
    const auto outer = Between(lowerHit, upperHit);

    if (outer)
        run.PushRatio(outer.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();

    const auto inner = Between(upperExit, lowerExit);
    if (inner)
        run.PushRatio(inner.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();

    if (outer && inner) {
        const CFixedNumber outerHeight = BoxHeight(outer);
        const CPlace innerTop = inner.ExtremePixel(-10);
        const CPlace outerTop = outer.ExtremePixel(170);
        run.PushRatio(Abs(DeltaY(innerTop, outerTop)), outerHeight);
    } else {
        run.PushUndefined();
    }

    const auto upperStroke = Between(upperHit, upperExit);
    if (upperStroke)
        run.PushRatio(upperStroke.MaxConcavityDepth(180) - upperStroke.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();

    run.PushPair(DistancesThenWeights);
}

// For a character whose top and bottom lie on two contours, the difference of their heights and the gap between
// them; the number of contours; the bays across the left stroke at two heights.
void RuleA1362(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);

    if (!top.SameContour(bottom)) {
        const auto upper = ContourOf(top);
        const auto lower = ContourOf(bottom);
        if (run.CountContours(2_px) == 2) {
            run.PushRatio(Abs(ContourHeight(upper) - ContourHeight(lower)), run.Height() - 1_px);
            run.PushRatio(DeltaY(lower.ExtremePixel(-90), upper.ExtremePixel(90)), run.Height() - 1_px);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }

    run.PushCount(run.CountContours(4_px));

    const CImageRect rect = run.ImageRect();
    const CImagePoint upperSide = rect.LeftSide().PointAt(307_fx);
    const CImagePoint lowerSide = rect.LeftSide().PointAt(716_fx);
    const auto upperHit = run.Hit(upperSide, 0);
    const auto upperExit = run.Exit(upperSide, 0);
    const auto lowerHit = run.Hit(lowerSide, 0);
    const auto lowerExit = run.Exit(lowerSide, 0);

    PushStrokeBays(run, Between(upperHit, upperExit));
    PushStrokeBays(run, Between(lowerExit, lowerHit));

    run.PushPair(DistancesThenWeights);
}

// Italic only: how far the right extreme lies from the line of the lower left outline, and how far the ink reaches
// below the base line, in pens.
void RuleA1363(CDiffRun& run) {
    run.PushPair(Weights);
    if (!run.IsItalic())
        return run.PushUndefined(2);

    const auto upperStart = run.Extreme(run.Rows(307_fx, 1024_fx), -70);
    const auto lowerStart = run.Extreme(run.Rows(768_fx, 1024_fx), -70);
    const auto leftOutline = Between(upperStart, lowerStart);
    if (leftOutline) {
        const CPlace right = run.Extreme(77);
        run.PushRatio(leftOutline.FittedLine().DistanceToPoint(right), run.Width());
    } else {
        run.PushUndefined();
    }
    run.PushRatio(run.Descent(), run.PenWidth());
}

// Whether the upper half holds a hole taller than a pixel.
void RuleA1364(CDiffRun& run) {
    run.PushPair(Weights);
    const CImageRect upperHalf = run.Region(0_fx, 0_fx, 1024_fx, 512_fx);
    const auto hole = ContourOf(run.Extreme(-70)).LargestChildContourInRect(upperHalf);
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
}

// Offsets between the bottom, lower right and left extremes, the spreads at the top and the bottom, a stretch of the
// left outline between the top and bottom bands, and how far two extremes lie from the line of the right outline.
void RuleA1365(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto bottom = run.Extreme(85);
    const CImageRect lowerHalf = rect.BottomHalf();
    const CImageRect upperHalf = rect.TopHalf();
    const auto lowerRight = run.Extreme(lowerHalf, 20);

    run.PushRatio(DeltaY(bottom, lowerRight), run.Width() - 1_px);
    run.PushRatio(DeltaX(lowerRight, bottom), run.Width() - 1_px);

    const auto upperRightOfLow = run.Extreme(lowerHalf, -20);
    const auto top = run.Extreme(-85);
    run.PushRatio(DeltaY(bottom, lowerRight) + 1_px, DeltaY(upperRightOfLow, top) + 1_px);

    const auto lowerLeft = run.Extreme(lowerHalf, 180);
    const auto upperLeft = run.Extreme(upperHalf, 180);
    run.PushRatio(DeltaX(upperLeft, lowerLeft), run.Width() - 1_px);

    run.PushPair(DistancesThenWeights);

    const auto topBandRight = run.Extreme(run.Rows(0_fx, 358_fx), -10);
    const CFixedNumber topGap = run.FromInkTop(topBandRight);
    const auto bottomBandRight = run.Extreme(run.Rows(665_fx, 1024_fx), 10);
    const CFixedNumber bottomGap = run.FromInkBottom(bottomBandRight);
    run.PushRatio(bottomGap - topGap, run.PenWidth());

    const CFixedNumber upperMargin = run.FromInkRight(run.Extreme(-77));
    const CFixedNumber lowerMargin = run.FromInkRight(run.Extreme(77));
    run.PushRatio(lowerMargin - upperMargin, run.PenWidth());

    const auto topBandLeft = run.Extreme(run.Rows(0_fx, 358_fx), 175);
    const auto bottomBandLeft = run.Extreme(run.Rows(716_fx, 1024_fx), -175);
    const auto leftOutline = Between(bottomBandLeft, topBandLeft);
    if (leftOutline) {
        const auto lowerTurn = leftOutline.ExtremePixel(15);
        const auto upperTurn = leftOutline.ExtremePixel(-15);
        const CImageRect box = leftOutline.BoundingRect();
        if (DeltaX(upperTurn, lowerTurn) <= 1_px && FromTop(box, upperTurn) <= 2_px)
            run.PushRatio(FromBottom(box, lowerTurn) - FromTop(box, upperTurn), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const auto rightOutline = Between(run.Extreme(-30), run.Extreme(30));
    if (rightOutline && run.Height() < 4403_fx * run.Width()) {
        const CImageLine line = rightOutline.FittedLine();
        const CFixedNumber lowerOff = line.DistanceToPoint(CPlace(run.Extreme(73))) / run.Width();
        const CFixedNumber upperOff = line.DistanceToPoint(CPlace(run.Extreme(-77))) / run.Width();
        run.PushNumber(lowerOff);
        run.PushNumber(upperOff);
        run.PushFlag(upperOff < 153_fx && lowerOff > 256_fx);
    } else {
        run.PushUndefined(3);
    }
}

// How far two extremes lie inside the right and the left, in widths.
void RuleA1369(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushRatio(run.FromInkRight(run.Extreme(87)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), run.Width());
}

// A small compact contour at the top left, the bays of the bottom left stretch, and the bay from the left of the
// lower outline.
void RuleA1372(CDiffRun& run) {
    run.PushPair(ScoreDistancesWeights);

    const auto upperLeft = run.Extreme(-70);
    const auto corner = ContourOf(upperLeft);
    if (ContourHeight(corner) < 307_fx * run.Height() &&
        Abs(ContourHeight(corner) - ContourWidth(corner)) < 716_fx * run.PenWidth())
        run.PushCount(1);
    else
        run.PushUndefined();

    const CImageRect lowBand = run.Rows(716_fx, 1024_fx);
    const auto lowLeft = run.Extreme(lowBand, -100);
    const auto lowRight = run.Extreme(lowBand, -77);
    const auto lowStretch = Between(lowRight, lowLeft);
    if (lowStretch && lowLeft.SameContour(run.Extreme(-70)) && BoxHeight(lowStretch) < 358_fx * run.Height() &&
        DeltaX(lowRight, lowLeft) < 2 * run.PenWidth()) {
        run.PushRatio(lowStretch.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushRatio(lowStretch.ConcavityDepth(180, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }

    const auto lowerOutline = Between(lowLeft, lowRight);
    if (lowerOutline && BoxHeight(lowerOutline) > 307_fx * run.Height() &&
        BoxWidth(lowerOutline) > 1740_fx * run.PenWidth() && lowerOutline.ConcavityDepth(180, Bend::Right) > 1_px)
        run.PushRatio(lowerOutline.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// A short upper left contour over a tall one is the second reading. Otherwise the bays facing each other across the
// upper part, where the top and bottom lie against the line, the opening of the left stretch's bay and how far it
// leaves its hull, and a small hole near the top of a heavy character.
void RuleA1373(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperBand = run.Extreme(run.Rows(0_fx, 378_fx), 130);
    const auto leftContour = ContourOf(upperLeft);
    const auto bandContour = ContourOf(upperBand);

    if (ContourHeight(leftContour) < 307_fx * run.Height() && ContourHeight(bandContour) > 614_fx * run.Height() &&
        DeltaY(bandContour.ExtremePixel(-90), leftContour.ExtremePixel(90)) >= 0_fx)
        return run.SecondWins();

    const auto upperRight = run.Extreme(-60);
    const auto upperHalfRight = run.Extreme(run.TopHalf(), 60);
    const auto left = Between(upperBand, upperLeft);
    const auto right = Between(upperRight, upperHalfRight);

    if (left && right) {
        run.PushRatio(right.ConcavityDepth(180, Bend::Left) + left.ConcavityDepth(0, Bend::Left), run.PenWidth());
        const auto leftBay = left.ConcavityPixel(0, Bend::Left);
        const auto rightBay = right.ConcavityPixel(180, Bend::Left);
        if (leftBay && rightBay) {
            run.PushRatio(Distance(leftBay, rightBay), run.PenWidth());
            run.PushRatio(Max(run.FromInkTop(leftBay), run.FromInkTop(rightBay)), run.PenWidth());
            const CImageRect box = left.BoundingRect();
            const CPlace lowerLeft = left.ExtremePixelInRect(165, box.SubRect(0_fx, 563_fx, 1024_fx, 1024_fx));
            const CPlace upperLeftOfBox = left.ExtremePixelInRect(-165, box.SubRect(0_fx, 0_fx, 1024_fx, 481_fx));
            run.PushRatio(DeltaX(upperLeftOfBox, lowerLeft), run.Width());
        } else {
            run.PushUndefined(3);
        }
        if (run.CountContours(1_px) == 1 && !leftBay && !rightBay)
            run.PushRatio(Pixels(run.BaseRow() - run.ImageRect().top - 1) - run.LetterHeight(), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(5);
    }

    run.PushPair(ScoreDistancesWeights);

    run.PushRatio(run.Descent(), run.Height());

    if (left && left.ConcavityDepth(15, Bend::Left) > 1_px) {
        const auto bay = left.ConcavityPixel(15, Bend::Left);
        const auto opening = Between(left.ExtremePixel(150), bay);
        if (opening)
            run.PushRatio(BoxWidth(opening), run.Width());
        else
            run.PushUndefined();
        run.PushRatio(left.HullDeviation(Bend::Right, -1024_fx), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }

    if (run.PenWidth() > 5_px) {
        const auto hole =
            ContourOf(run.Extreme(-90)).LargestChildContourInRect(run.Region(0_fx, 102_fx, 1024_fx, 358_fx));
        run.PushCount(hole && ContourHeight(hole) < run.PenWidth() ? 1 : -1);
    } else {
        run.PushUndefined();
    }
}

// Bays of the right outline at three quarters and half the height. A bay opening to the right low on the right is the
// first reading; otherwise the spreads of the right and lower extremes and the width of the upper left shoulder.
void RuleA1374(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImagePoint lowSide = rect.RightSide().PointAt(768_fx);
    const auto lowHit = run.Hit(lowSide, 180);
    const auto lowExit = run.Exit(lowSide, 180);
    const auto lowStroke = Between(lowHit, lowExit);

    if (lowStroke) {
        run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right) - lowStroke.ConcavityDepth(0, Bend::Right),
                      run.Width() - 1_px);
        run.PushRatio(lowStroke.ConcavityDepth(0, Bend::Right), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }

    const CImagePoint middleSide = rect.RightSide().PointAt(512_fx);
    const auto middleHit = run.Hit(middleSide, 180);
    const auto middleExit = run.Exit(middleSide, 180);
    const auto middleStroke = Between(middleExit, middleHit);

    if (lowStroke && middleStroke && lowStroke.ConcavityDepth(0, Bend::Right) == 0_fx &&
        lowStroke.ConcavityDepth(180, Bend::Right) > 0_fx && middleStroke.ConcavityDepth(0, Bend::Right) == 0_fx &&
        middleStroke.ConcavityDepth(180, Bend::Right) == 0_fx)
        return run.FirstWins();

    const CPlace right = run.Extreme(rect.RightHalf(), 80);
    const CPlace low = run.Extreme(rect.BottomHalf(), 10);

    run.PushRatio(DeltaY(right, low), run.Height() - 1_px);
    run.PushRatio(DeltaX(low, right), run.Width() - 1_px);

    run.PushPair(Weights);

    const CPlace topRight = run.Extreme(-70);
    const CPlace topLeft = run.Extreme(-110);
    run.PushRatio(DeltaX(topRight, topLeft), run.PenWidth());
    run.PushRatio(Pixels(rect.left - 1 - topRight.X()), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {1359, RuleA1359, 15},
    {1360, RuleA1360, 11},
    {1361, WeightsThenDistances},
    {1362, RuleA1362, 12},
    {1363, RuleA1363, 6},
    {1364, RuleA1364, 5},
    {1365, RuleA1365, 17},
    {1366, Weights},
    {1367, Weights},
    {1368, Weights},
    {1369, RuleA1369, 7},
    {1370, ScoreDistancesWeights},
    {1371, ScoreDistancesWeightsWithoutContour},
    {1372, RuleA1372, 11},
    {1373, RuleA1373, 16},
    {1374, RuleA1374, 10},
};

extern constexpr CDiffTable RulesA1359To1374 = Rows;

}  // namespace Draveth::Rules
