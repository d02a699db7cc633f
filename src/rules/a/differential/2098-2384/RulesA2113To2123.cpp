#include "rules/kit/DiffRun.h"
#include "rules/shared/TopAndBottomLeftStrokes.h"

namespace Draveth::Rules {

// How far below the ink's top the right of the upper part lies, and how far inside the right the lower right lies.
void RuleA2114(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.Rows(0_fx, 716_fx), -5);
    const auto lowerRight = run.Extreme(70);
    run.PushPair(RasterFirstThenWeights);
    run.PushRatio(run.FromInkTop(upperRight), run.Height());
    run.PushRatio(run.FromInkRight(lowerRight), run.Width());
}

// For a lowest piece shorter than the whole, how far inside the right its upper right lies.
void RuleA2115(CDiffRun& run) {
    const auto lowest = run.ContourAt(90);
    run.PushPair(RasterFirstThenWeights);
    if (Pixels(lowest.ContourHeight()) < run.Height() - 3_px)
        run.PushRatio(run.FromInkRight(lowest.ExtremePixel(-70)), run.Width());
    else
        run.PushUndefined();
}

// How far right the bottom left lies, whether the upper right piece holds a hole of half the height, and the bay of
// the bottom.
void RuleA2116(CDiffRun& run) {
    const auto bottomLeft = run.Extreme(110);
    run.PushPair(WithoutContour(RasterFirstThenWeights));
    run.PushRatio(run.FromInkLeft(bottomLeft), run.Width());
    const auto hole = ContourOf(run.Extreme(-70)).LargestChildContourInRect(run.ImageRect());
    run.PushFlag(hole && Pixels(hole.ContourHeight()) > run.Height() * 512_fx);
    const auto bottom = Between(run.Extreme(50), run.Extreme(130));
    run.PushNumber(BayRatio(bottom, -90, run.Height()));
}

// The tips on two strokes of the left side that a pair of close rays cross, where the upper one is the top's stroke
// and the lower one the bottom's; their shapes may settle the pair. Then how low the lower left and the lower right
// lie.
void RuleA2118(CDiffRun& run) {
    if (SettleOrPushTopAndBottomLeftStrokes(run, false))
        return;
    run.PushPair(RasterAndContourDistancesThenTheirWeights);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(563_fx, 1024_fx), 160)), run.PenWidth());
    run.PushRatio(run.FromInkBottom(run.Extreme(15)), run.PenWidth());
}

// The bay facing up on the upper left, which settles the pair when deeper than the pen, and how high above the middle
// its upper right lies.
void RuleA2119(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), 170);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide) {
        if (leftSide.ConcavityDepth(-90, Bend::Left) > run.PenWidth())
            return run.FirstWins();
        run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        const auto upperRight = leftSide.ExtremePixel(-45);
        run.PushRatio(DeltaY(run.Center(), upperRight), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How much lower the right side lies than the left, the drift of the ink across three bands, and but in italic the
// tips on the left side's middle stroke; a right side lower by a pen settles the pair.
void RuleA2120(CDiffRun& run) {
    const auto right = run.Extreme(run.RightHalf(), 60);
    const auto left = run.Extreme(run.LeftHalf(), 120);
    run.PushRatio(DeltaY(right, left), run.PenWidth());
    if (run.Height() > 10_px) {
        const CImageRect rect = run.ImageRect();
        const CImageRect topBand = CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(204_fx));
        const CImageRect middleBand =
            CImageRect::FromPoints(rect.LeftSide().PointAt(512_fx), rect.RightSide().PointAt(614_fx));
        const CImageRect bottomBand = CImageRect::FromPoints(rect.LeftSide().PointAt(819_fx), rect.BottomRight());
        const CImagePoint topCentre = run.InkCentre(topBand);
        const CImagePoint middleCentre = run.InkCentre(middleBand);
        const CImagePoint bottomCentre = run.InkCentre(bottomBand);
        run.PushRatio(DeltaX(middleCentre, topCentre), run.PenWidth());
        run.PushRatio(DeltaX(bottomCentre, middleCentre), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    if (!run.IsItalic()) {
        if (DeltaY(right, left) >= run.PenWidth())
            return run.SecondWins();
        const CImageLine ray = run.RayFromLeft(614_fx);
        const auto stroke = Between(run.Hit(ray), run.Exit(ray));
        if (stroke)
            run.PushRatio(stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0), run.PenWidth());
        else
            run.PushUndefined();
    }
    run.PushPair(OmnifontAndRasterDistancesThenWeights);
}

// A top left corner well below the top, in a wide letter, over a steep left side settles the pair; else where the
// upper right of the left arm lies from its left, and the aspect ratio.
void RuleA2121(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    const auto leftSide = run.Extreme(run.Rows(0_fx, 512_fx), 150);
    if (DeltaY(upperLeft, top) > Max(2_px, run.PenWidth()) && run.Width() > 2560_fx * run.PenWidth() &&
        DeltaY(leftSide, upperLeft) < 2 * run.PenWidth())
        return run.FirstWins();
    const auto arm = Between(run.HitFromLeft(614_fx), upperLeft);
    if (arm) {
        const auto armLeft = arm.ExtremePixel(170);
        const auto armUpperRight = arm.ExtremePixelInRect(-30, arm.BoundingRect().TopHalf());
        run.PushRatio(DeltaY(armUpperRight, armLeft), run.PenWidth());
        run.PushRatio(DeltaX(armUpperRight, armLeft), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// Two small pieces on top apart from the body are the second reading; one small piece over both halves is measured
// by its bays above and below.
void RuleA2122(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -110);
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto bottom = run.Extreme(90);
    if (!upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom) && !upperLeft.SameContour(upperRight) &&
        Pixels(ContourOf(upperLeft).ContourHeight()) < run.Height() * 307_fx &&
        Pixels(ContourOf(upperRight).ContourHeight()) < run.Height() * 307_fx)
        return run.SecondWins();
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const auto mark = ContourOf(upperLeft);
        // Never false: the mark is the contour of a pixel that was found, and a contour encloses at least one row.
        if (mark && Pixels(mark.ContourHeight()) < run.Height() * 307_fx && mark.ContourHeight() > 0) {
            const auto left = mark.ExtremePixel(180);
            const auto right = mark.ExtremePixel(0);
            const auto upperHalf = Between(left, right);
            const auto lowerHalf = Between(right, left);
            // Never false for the lower half alone: both halves run between the same two pixels, so each is empty only
            // when the other is.
            if (upperHalf && lowerHalf)
                run.PushRatio(upperHalf.MaxConcavityDepth(90) + lowerHalf.MaxConcavityDepth(-90),
                              Pixels(mark.ContourHeight()));
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// A small top piece apart from the body is the second reading; for one piece the bay facing right under the top, and
// the number of pieces.
void RuleA2123(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto topPiece = ContourOf(top);
        if (Pixels(topPiece.ContourHeight()) < run.Height() * 307_fx && topPiece.ContourHeight() > 2)
            return run.SecondWins();
    }
    if (top.SameContour(bottom))
        run.PushNumber(BayRatio(Between(run.Extreme(run.TopHalf(), 110), top), 0, run.PenWidth()));
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(3_px));
    run.PushPair(OmnifontDistanceScoreRasterDistance);
}

constexpr CDiffSlot Rows[] = {
    {2113, DistancesThenWeights},
    {2114, RuleA2114, 9},
    {2115, RuleA2115, 8},
    {2116, RuleA2116, 8},
    {2117, Weights},
    {2118, RuleA2118, 13},
    {2119, RuleA2119, 9},
    {2120, RuleA2120, CFeatureCount(10).But(Font::Italic, 9)},
    {2121, RuleA2121, 10},
    {2122, RuleA2122, 8},
    {2123, RuleA2123, 5},
};
extern constexpr CDiffTable RulesA2113To2123 = Rows;

}  // namespace Draveth::Rules
