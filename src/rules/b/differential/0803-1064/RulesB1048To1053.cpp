#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1649;

namespace {

/// Whether the upper right lies on a small mark, taller than a pen and than wide, wholly above the bottom's piece.
bool IsMarkAboveBottom(const CDiffRun& run, const CConnectedContour& mark, const CContourPixel& bottomTop,
                       const CContourPixel& markBottom) {
    return ContourHeight(mark) > run.PenWidth() && ContourHeight(mark) < run.Height() * 409_fx &&
           ContourHeight(mark) > ContourWidth(mark) && CPlace(bottomTop).Y() > CPlace(markBottom).Y();
}

}  // namespace

// How far the upper left corner lies below the upper right one in pens, the pieces longer than three pixels, and
// where the upper left corner is the lower one, how far the right of the top half lies below the upper right.
void RuleB1050(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaY(upperLeft, upperRight), run.PenWidth());
    run.PushCount(run.CountContours(3072_fx));
    const auto rightOfTop = run.Extreme(run.TopHalf(), 10);
    if (DeltaY(upperLeft, upperRight) > 0_fx)
        run.PushRatio(DeltaY(rightOfTop, upperRight), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far right of the top the upper right lies; a small mark above the bottom's piece is the second reading. For
// one piece, the bay from the left under the upper right in widths, and where the two sides come within half a pen
// of each other well below the top the second reading, else the stroke's direction beside the upper right.
void RuleB1051(CDiffRun& run) {
    const auto upperRight = run.Extreme(-80);
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(upperRight, top), run.Width());
    if (!upperRight.SameContour(bottom)) {
        const auto mark = ContourOf(upperRight);
        const auto lowerPiece = ContourOf(bottom);
        if (IsMarkAboveBottom(run, mark, lowerPiece.ExtremePixel(-90), mark.ExtremePixel(90)))
            return run.SecondWins();
    }
    if (upperRight.SameContour(bottom)) {
        const auto lowInTop = run.Extreme(run.TopHalf(), 80);
        run.PushNumber(ConcavityRatio(Between(upperRight, lowInTop), 180, run.Width()));
        const auto beforeCorner = upperRight.Prev(3);
        const auto leftSide = Between(bottom.Next(3), beforeCorner);
        const auto rightSide = Between(upperRight.Next(3), bottom.Prev(3));
        if (leftSide && rightSide) {
            const CImageSegment gap = leftSide.DistanceTo(rightSide);
            const CImagePoint gapTop = gap.UpperEnd();
            if (gap.LengthFixed() + 1_px < run.PenWidth() * 512_fx &&
                DeltaY(gapTop, upperRight) < run.Height() * 409_fx && DeltaY(gapTop, upperRight) > 2 * run.PenWidth())
                return run.SecondWins();
            run.PushCount(run.StrokeNormalAt(beforeCorner) - 90);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// A small mark above the bottom's piece is the second reading, else how far above that piece it ends, in pens. For
// one piece, how far the upper left lies below the top of the stretch to the upper right, in pens.
void RuleB1052(CDiffRun& run) {
    const auto upperRight = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    if (!upperRight.SameContour(bottom)) {
        const auto mark = ContourOf(upperRight);
        const auto lowerPiece = ContourOf(bottom);
        const auto bottomTop = lowerPiece.ExtremePixel(-90);
        const auto markBottom = mark.ExtremePixel(90);
        if (IsMarkAboveBottom(run, mark, bottomTop, markBottom))
            return run.SecondWins();
        run.PushRatio(DeltaY(bottomTop, markBottom), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (upperRight.SameContour(bottom)) {
        const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
        const auto rightOfTop = run.Extreme(run.TopHalf(), -30);
        const auto top = Between(upperLeft, rightOfTop);
        if (top)
            run.PushRatio(DeltaY(upperLeft, top.ExtremePixel(-90)), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The holes of a single piece; the tips of the strokes crossed at the middle from the left and from the right, with
// a step of the right one that is the first reading; a low left without holes the second; the bay from above in the
// bottom and its width, and the lower left's height above the base line, in pens.
void RuleB1053(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerLeft = run.Extreme(120);
    const auto lowerRight = run.Extreme(60);
    const auto piece = ContourOf(lowerLeft);
    const int holes = piece.HoleCount(run.Height() * 153_fx);
    const auto lowLeft = run.Extreme(run.BottomHalf(), -150);
    const CImageLine leftRay = run.RayFromLeft(512_fx);
    const auto leftHit = run.Hit(leftRay);
    const auto leftExit = run.Exit(leftRay);
    const CImageLine rightRay = run.RayFromRight(512_fx);
    const auto rightHit = run.Hit(rightRay);
    const auto rightExit = run.Exit(rightRay);
    const auto leftStroke = Between(leftExit, leftHit);
    const auto rightStroke = Between(rightHit, rightExit);
    const auto lowLeftSide = Between(lowLeft, leftHit);
    const auto bottom = Between(lowerRight, lowerLeft);
    const CImageSegment topSide = run.ImageRect().TopSide();

    if (lowerLeft.SameContour(lowerRight))
        run.PushCount(holes);
    else
        run.PushUndefined();

    if (leftStroke && DeltaX(leftStroke.ExtremePixel(0), topSide.PointAt(921_fx)) < 0_fx &&
        leftHit.SameContour(lowerLeft)) {
        run.PushRatio(leftStroke.ConcavityDepth(0, Bend::Right), pen);
        if (leftStroke.ConcavityPixel(0, Bend::Right) && leftStroke.ConcavityPixel(90, Bend::Right)) {
            run.PushRatio(DeltaY(leftStroke.ExtremePixel(90), leftStroke.ExtremePixel(10)), pen);
            run.PushRatio(DeltaX(leftStroke.ExtremePixel(10), leftStroke.ExtremePixel(85)), pen);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }

    if (rightStroke && DeltaX(rightStroke.ExtremePixel(180), topSide.PointAt(102_fx)) > 0_fx &&
        lowerRight.SameContour(rightHit) && rightStroke.ConcavityPixel(180, Bend::Right) &&
        rightStroke.ConcavityPixel(90, Bend::Right)) {
        const auto stepLeft = rightStroke.ExtremePixel(170);
        const auto stepBottom = rightStroke.ExtremePixel(100);
        const auto stepRight = rightStroke.ExtremePixel(0);
        const CFixedNumber least = Max(4096_fx, pen * 1536_fx);
        run.PushRatio(DeltaY(stepBottom, stepLeft), pen);
        run.PushRatio(DeltaX(stepBottom, stepLeft), pen);
        if (DeltaX(stepBottom, stepLeft) >= least && DeltaY(stepBottom, stepLeft) > 1024_fx &&
            DeltaX(stepRight, stepBottom) <= 1024_fx)
            return run.FirstWins();
        // Never false, `DeltaY(stepBottom, stepLeft) > 0_fx`: the bottom is the stroke's farthest pixel towards 100
        // degrees, so lying right of the farthest-left one, it lies below it too.
        run.PushFlag(DeltaX(stepBottom, stepLeft) >= least && DeltaY(stepBottom, stepLeft) > 0_fx &&
                     DeltaX(stepRight, stepBottom) <= 2048_fx);
    } else {
        run.PushUndefined(3);
    }

    // Never false: the low left side runs to this pixel, so the pixel is there.
    if (lowLeftSide && leftHit && DeltaY(lowLeft, leftHit) > pen * 337_fx &&
        DeltaX(lowLeftSide.ExtremePixel(0), topSide.PointAt(512_fx)) < 0_fx && lowerLeft.SameContour(lowerRight) &&
        holes == 0 &&
        (DeltaY(lowLeftSide.ExtremePixel(90), lowLeft) > pen * 337_fx ||
         lowLeftSide.MaxConcavityDepth(90) >= pen * 675_fx))
        return run.SecondWins();

    run.PushNumber(ConcavityRatio(bottom, -90, pen));
    run.PushNumber(OpeningRatio(bottom, -90, pen));
    run.PushRatio(Pixels(CPlace(lowerLeft).Y() - run.BaseRow()), pen);
    run.PushPair(WeightsThenDistances);
}

// Slot 1048 is the rule of slot 1044, which module A writes as that of its slot 1649; a change to it changes both.
constexpr CDiffSlot Rows[] = {
    {1048, RuleA1649, 8}, {1049, Distances},    {1050, RuleB1050, 7},
    {1051, RuleB1051, 7}, {1052, RuleB1052, 6}, {1053, RuleB1053, 17},
};

extern constexpr CDiffTable RulesB1048To1053 = Rows;

}  // namespace Draveth::Rules
