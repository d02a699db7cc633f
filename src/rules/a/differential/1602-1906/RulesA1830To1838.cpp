#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The stretch from where a ray from the left side leaves its first stroke back to where it entered it, or the
/// other way round.
CSingleContourPart StrokeFromLeft(const CDiffRun& run, CFixedNumber fraction, bool fromExit) {
    const CImagePoint start = run.ImageRect().LeftSide().PointAt(fraction);
    if (fromExit)
        return Between(run.Exit(start, 0), run.Hit(start, 0));
    return Between(run.Hit(start, 0), run.Exit(start, 0));
}

}  // namespace

// The tips and bays of the strokes crossed from the left low down and a third of the way down. A low stroke without
// a bay, under a higher one with at most a shallow one, is the second reading; so is a small piece over a tall one
// whose low stroke is barely bent.
void RuleA1830(CDiffRun& run) {
    const auto highest = run.Extreme(-90);
    const auto lowest = run.Extreme(90);
    if (!highest.SameContour(lowest) && run.CountContours(1024_fx) == 2) {
        const auto upper = ContourOf(highest);
        const auto lower = ContourOf(lowest);
        const auto lowStroke = StrokeFromLeft(run, 768_fx, true);
        if (ContourHeight(upper) < run.Height() * 307_fx && ContourHeight(lower) > run.Height() * 614_fx &&
            CPlace(lower.ExtremePixel(-90)).Y() > CPlace(upper.ExtremePixel(90)).Y() && lowStroke &&
            lowStroke.ConcavityDepth(0, Bend::Right) - lowStroke.ConcavityDepth(180, Bend::Right) <= 1_px)
            return run.SecondWins();
    }

    if (highest.SameContour(lowest)) {
        const auto lowStroke = StrokeFromLeft(run, 768_fx, true);
        const auto highStroke = StrokeFromLeft(run, 337_fx, false);
        if (lowStroke)
            run.PushRatio(lowStroke.ConcavityDepth(0, Bend::Right) - lowStroke.ConcavityDepth(180, Bend::Right),
                          run.Width() - 1_px);
        else
            run.PushUndefined();
        if (highStroke)
            run.PushRatio(highStroke.ConcavityDepth(0, Bend::Left) + highStroke.ConcavityDepth(180, Bend::Left),
                          run.Width() - 1_px);
        else
            run.PushUndefined();
        if (highStroke)
            run.PushRatio(highStroke.ConcavityDepth(0, Bend::Right) - highStroke.ConcavityDepth(180, Bend::Right),
                          run.Width() - 1_px);
        else
            run.PushUndefined();
        if (lowStroke && highStroke && lowStroke.ConcavityDepth(0, Bend::Right) == 0_fx &&
            highStroke.ConcavityDepth(0, Bend::Right) <= 1_px)
            return run.SecondWins();
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// The bays of the left side of the top half against those of its right, for normal type the dent in the right of the
// lower half, and the bay from the left in the bottom band. A deep dent is the second reading.
void RuleA1831(CDiffRun& run) {
    const auto upperLeft = Between(run.Extreme(run.TopHalf(), 100), run.Extreme(run.TopHalf(), 80));
    if (upperLeft)
        run.PushRatio(upperLeft.MaxConcavityDepth(180) - upperLeft.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();

    if (run.IsNormal()) {
        const auto lowerRight = Between(run.Extreme(run.BottomHalf(), 45), run.Extreme(run.BottomHalf(), -120));
        if (lowerRight) {
            const CFixedNumber dent = lowerRight.HullDeviation(Bend::Right, NoThreshold);
            if (dent > run.PenWidth())
                return run.SecondWins();
            run.PushRatio(dent, run.Width());
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenWeights);

    const CImageRect rect = run.ImageRect();
    const CImageRect bottomBand = rect.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx);
    const auto bottom = Between(run.Extreme(bottomBand, -70), run.Extreme(bottomBand, 30));
    if (bottom && bottom.ConcavityDepth(180, Bend::Left) > 1_px)
        run.PushRatio(bottom.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The tips of the strokes crossed from the left a quarter and three quarters of the way down, and the bays of the
// lower one. Two strokes with a deep tip to the right and none to the left are the first reading.
void RuleA1832(CDiffRun& run) {
    const auto upper = StrokeFromLeft(run, 256_fx, false);
    const auto lower = StrokeFromLeft(run, 768_fx, true);
    if (upper)
        run.PushRatio(upper.ConcavityDepth(180, Bend::Right) - upper.ConcavityDepth(0, Bend::Right),
                      run.Width() - 1_px);
    else
        run.PushUndefined();
    if (lower)
        run.PushRatio(lower.ConcavityDepth(180, Bend::Right) - lower.ConcavityDepth(0, Bend::Right),
                      run.Width() - 1_px);
    else
        run.PushUndefined();
    if (lower)
        run.PushRatio(Abs(lower.ConcavityDepth(0, Bend::Left) + lower.ConcavityDepth(180, Bend::Left)),
                      run.Width() - 1_px);
    else
        run.PushUndefined();

    if (upper && lower && upper.ConcavityDepth(180, Bend::Right) <= 1_px &&
        upper.ConcavityDepth(0, Bend::Right) >= 4_px && lower.ConcavityDepth(180, Bend::Right) <= 1_px &&
        lower.ConcavityDepth(0, Bend::Right) >= 4_px)
        return run.FirstWins();
    run.PushPair(WeightsThenDistances);
}

// The bays of the stroke crossed from the left three quarters of the way down. Nothing for italics.
void RuleA1833(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto lower = StrokeFromLeft(run, 768_fx, true);
    if (lower)
        run.PushRatio(Abs(lower.ConcavityDepth(0, Bend::Left) + lower.ConcavityDepth(180, Bend::Left)),
                      run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far left of the top the stroke met from the right lies, and the dents of a contour nearly as tall as the
// character.
void RuleA1835(CDiffRun& run) {
    const auto top = run.Extreme(-85);
    const auto rightHit = run.Hit(run.ImageRect().RightSide().PointAt(614_fx), 180);
    if (rightHit)
        run.PushRatio(DeltaX(rightHit, top), run.Width() - 1_px);
    else
        run.PushUndefined();

    const auto contour = ContourOf(top);
    if (ContourHeight(contour) > run.Height() * 819_fx)
        run.PushRatio(contour.HullDeviation(1792_fx), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Whether the top and the lower right of the top half lie on different pieces, the dent between them and how far
// right of the upper left pixel that lower right one lies, in pens.
void RuleA1837(CDiffRun& run) {
    const auto top = run.Extreme(-85);
    const auto upperLowRight = run.Extreme(run.TopHalf(), 80);
    run.PushFlag(!top.SameContour(upperLowRight));
    const auto between = Between(top, upperLowRight);
    if (between)
        run.PushRatio(between.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(-120);
    run.PushRatio(DeltaX(upperLowRight, upperLeft), run.PenWidth());
    run.PushPair(Weights);
}

// How the corners of the halves lie against the strokes met by rays from the right high and low, an upright stretch
// between those strokes, the ink below the base line, and how the lower left and the bottom lie against lines fitted
// to the left and right sides. Corners that reach out past the strokes are the second reading, corners that meet
// them with wide strokes the first; a flat low stroke on a heavy short character is the second.
void RuleA1838(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 40);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 140);
    const auto upperRight = run.Extreme(run.TopHalf(), -40);
    const auto upperLeft = run.Extreme(run.TopHalf(), -140);
    const CFixedNumber minReach = 2_px > run.PenWidth() ? 2_px : run.PenWidth();
    run.PushRatio(DeltaY(upperLeft, upperRight), run.Width());

    const CImageRect rect = run.ImageRect();
    const CImagePoint lowStart = rect.RightSide().PointAt(716_fx);
    const auto lowHit = run.Hit(lowStart, 180);
    const auto lowExit = run.Exit(lowStart, 180);
    const CImagePoint highStart = rect.RightSide().PointAt(204_fx);
    const auto highHit = run.Hit(highStart, 180);
    const auto highExit = run.Exit(highStart, 180);

    if (lowHit) {
        if (DeltaX(lowerRight, lowHit) > minReach)
            return run.SecondWins();
        run.PushRatio(DeltaX(lowerRight, lowHit), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (highHit) {
        if (DeltaX(upperRight, highHit) > minReach)
            return run.SecondWins();
        run.PushRatio(DeltaX(upperRight, highHit), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaY(upperLeft, upperRight), run.PenWidth());

    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (lowHit && lowExit && highHit) {
        if (CPlace(lowerRight).X() == CPlace(lowHit).X() && CPlace(upperRight).X() == CPlace(highHit).X() &&
            DeltaX(lowExit, lowerLeft) >= run.PenWidth() && DeltaX(lowExit, upperLeft) >= run.PenWidth() &&
            CPlace(upperLeft).Y() == CPlace(upperRight).Y())
            return run.FirstWins();
        run.PushRatio(DeltaX(lowExit, lowerLeft) - DeltaX(lowerRight, lowHit), run.PenWidth());
    } else {
        run.PushUndefined();
    }

    const auto inner = Between(lowExit, highExit);
    if (inner && inner.VerticalTangent(204_fx).origin.IsDefined())
        run.PushFlag(DeltaX(inner.VerticalTangent(204_fx).origin, run.Extreme(150)) < 512_fx);
    else
        run.PushUndefined();

    const int baseRow = run.BaseRow();
    if (Pixels(baseRow - rect.top) > run.LetterHeight())
        run.PushFlag(Pixels(rect.bottom - baseRow) > run.PenWidth() * 512_fx);
    else
        run.PushUndefined();

    if (run.PenWidth() > 2_px) {
        const auto lowStroke = Between(lowHit, lowExit);
        if (lowStroke && run.CountContours(2048_fx) == 1 && lowStroke.ConcavityDepth(180, Bend::Right) == 0_fx &&
            run.Height() < run.LetterHeight() * 1536_fx)
            return run.SecondWins();
    }

    const CImageRect lowerPart = rect.SubRect(0_fx, 307_fx, 1024_fx, 1024_fx);
    const CImageRect belowTop = rect.SubRect(0_fx, 194_fx, 1024_fx, 1024_fx);
    const CImageRect upperPart = rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx);
    const CImageRect topPart = rect.SubRect(0_fx, 0_fx, 1024_fx, 563_fx);
    const auto leftSide = Between(run.Extreme(upperPart, 100), run.Extreme(lowerPart, -100));
    const auto rightSide = Between(run.Extreme(belowTop, -77), run.Extreme(upperPart, 77));
    // Measured before the sides are tested: without the right side the check fails here.
    const CFixedNumber rightOffset = rightSide.FittedLine().DistanceToPoint(CPlace(run.Extreme(30)));
    // Never false for the right side: without it the check has already failed where its line was fitted.
    if (leftSide && rightSide && leftSide.HullDeviation(Bend::Right, NoThreshold) < run.PenWidth() * 358_fx) {
        if (rightOffset >= -1_px && run.FromInkTop(run.Extreme(topPart, -155)) < run.Width() * 215_fx) {
            const CImageRect bottomBand = rect.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx);
            const CFixedNumber leftOffset = leftSide.FittedLine().DistanceToPoint(CPlace(run.Extreme(bottomBand, 165)));
            run.PushRatio(leftOffset, 1_px > Abs(rightOffset) ? 1_px : Abs(rightOffset));
            if (run.CountContours(2048_fx) > 1 && Abs(rightOffset) <= 1_px)
                run.PushRatio(leftOffset, run.PenWidth());
            else
                run.PushUndefined();
            return;
        }
    }
    run.PushUndefined(2);
}

constexpr CDiffSlot Rows[] = {
    {1830, RuleA1830, 10},
    {1831, RuleA1831, CFeatureCount(9).But(Font::Normal, 10)},
    {1832, RuleA1832, 10},
    {1833, RuleA1833, CFeatureCount(5).But(Font::Italic, 0)},
    {1834, WeightsThenDistancesWithoutContour},
    {1835, RuleA1835, 6},
    {1836, WeightsThenDistancesWithoutContour},
    {1837, RuleA1837, 7},
    {1838, RuleA1838, 16},
};
extern constexpr CDiffTable RulesA1830To1838 = Rows;

}  // namespace Draveth::Rules
