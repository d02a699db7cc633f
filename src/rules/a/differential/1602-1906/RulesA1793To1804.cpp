#include "rules/kit/DiffRun.h"
#include "rules/shared/Pieces.h"

namespace Draveth::Rules {

namespace {

/// In pens: how far the upper corners of the right half and the lower corners of the left half lie apart across,
/// and how the upper left corner of the top half and the lower right one of the bottom half lie against its leftmost
/// and lowest pixels.
void PushCornerOffsets(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -100);
    const auto rightUpper = run.Extreme(run.RightHalf(), -80);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto leftLower = run.Extreme(run.LeftHalf(), 80);
    const auto topUpper = run.Extreme(run.TopHalf(), -95);
    const auto topLeft = run.Extreme(run.TopHalf(), 180);
    const auto bottomLower = run.Extreme(run.BottomHalf(), 85);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 0);

    run.PushRatio(DeltaX(rightUpper, rightTop), run.PenWidth());
    run.PushRatio(DeltaX(leftLower, leftBottom), run.PenWidth());
    run.PushRatio(DeltaX(topUpper, topLeft), run.PenWidth());
    run.PushRatio(DeltaX(bottomRight, bottomLower), run.PenWidth());
    run.PushRatio(DeltaY(topLeft, topUpper), run.PenWidth());
    run.PushRatio(DeltaY(bottomRight, bottomLower), run.PenWidth());
}

}  // namespace

// Where the lower left and lower right pixels lie across the width.
void RuleA1793(CDiffRun& run) {
    run.PushPair(WeightsThenOmnifontTwice);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(FromLeft(rect, run.Extreme(110)), run.Width());
    run.PushRatio(FromLeft(rect, run.Extreme(70)), run.Width());
}

// The width of the top between its upper corners.
void RuleA1794(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-110);
    const auto upperRight = run.Extreme(-70);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width() - 1_px);
    run.PushPair(Weights);
}

// The offsets between the corners of the halves, and the stroke crossed from the middle of the left side, in pens.
void RuleA1795(CDiffRun& run) {
    PushCornerOffsets(run);
    const CImagePoint leftMiddle = run.ImageRect().LeftSide().PointAt(512_fx);
    const auto strokeStart = run.Hit(leftMiddle, 0);
    const auto strokeEnd = run.Exit(leftMiddle, 0);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (strokeStart && strokeEnd)
        run.PushRatio(DeltaX(strokeEnd, strokeStart), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The tip from the right in the right side and its bays from the left. A right side with one shallow bay, no tip
// and no dents at the corners is the first reading.
void RuleA1797(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto rightSide = Between(run.Extreme(-10), run.Extreme(10));
    if (rightSide) {
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
        run.PushCount(rightSide.ConcavityCount(180, run.Width() * 102_fx, Bend::Left));
        if (rightSide.ConcavityDepth(0, Bend::Right) < run.Width() * 102_fx &&
            rightSide.ConcavityCount(180, run.Width() * 102_fx, Bend::Left) == 1 &&
            rightSide.ConcavityDepth(140, Bend::Left) < 2_px && rightSide.ConcavityDepth(-140, Bend::Left) < 2_px)
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }
}

// The offsets between the corners of the halves, how far in the right side and the left side reach, and a dense
// ink.
void RuleA1798(CDiffRun& run) {
    PushCornerOffsets(run);
    run.PushPair(Weights);

    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide)
        run.PushRatio(run.FromInkRight(rightSide.ExtremePixel(180)), run.Width());
    else
        run.PushUndefined();
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    if (leftSide)
        run.PushRatio(run.FromInkLeft(leftSide.ExtremePixel(0)), run.Width());
    else
        run.PushUndefined();
    run.PushFlag(run.InkDensity() > 522_fx);
}

// The aspect, and how far the base line lies below the ink, in letter heights.
void RuleA1799(CDiffRun& run) {
    run.PushPair(OmnifontPairScore);
    run.PushRatio(run.Width(), run.Height());
    run.PushRatio(Pixels(run.BaseRow() - run.ImageRect().bottom), run.LetterHeight());
}

// How far right of the upper left pixel the upper right one lies, in pens.
void RuleA1800(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(DeltaX(run.Extreme(-45), run.Extreme(-120)), run.PenWidth());
}

// In italics, where the upper left pixel lies across the width.
void RuleA1801(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (run.IsItalic())
        run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    else
        run.PushUndefined();
}

// Below a low top, whether the upper half holds a hole wider than a pixel.
void RuleA1802(CDiffRun& run) {
    run.PushPair(Weights);
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && BoxHeight(top) < run.Height() * 215_fx) {
        const CImageRect rect = run.ImageRect();
        const auto hole =
            ContourOf(run.Extreme(-70)).LargestChildContourInRect(rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx));
        run.PushFlag(hole && ContourWidth(hole) > 1_px);
    } else {
        run.PushUndefined();
    }
}

// How the left and right sides bow, where the bottom of the top lies against the lower corners, how far the ink
// reaches below the base line, the dents of the right side, how far the lower right stretch keeps from its corner,
// and in italics where a flat-bottomed hook in the upper right lies against the bay in the top. A straight right side
// that leans to the left is the second reading; the hook marks the image.
void RuleA1803(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto upperLeftHit = run.Hit(rect.LeftSide().PointAt(256_fx), 0);
    const auto upperRightHit = run.Hit(rect.RightSide().PointAt(215_fx), 180);
    const auto lowerLeftHit = run.Hit(rect.LeftSide().PointAt(921_fx), 0);
    const auto lowerRightHit = run.Hit(rect.RightSide().PointAt(870_fx), 180);
    const auto leftSide = Between(lowerLeftHit, upperLeftHit);
    const auto rightSide = Between(upperRightHit, lowerRightHit);

    if (leftSide && rightSide && rightSide.ConcavityDepth(180, Bend::Left) < run.Width() * 512_fx &&
        leftSide.ConcavityDepth(0, Bend::Left) < run.Width() * 512_fx) {
        if (rightSide.ChordDeviationPos() == 0_fx && DeltaX(upperRightHit, lowerRightHit) > 1_px)
            return run.SecondWins();
        run.PushRatio(leftSide.ChordDeviationPos() - rightSide.ChordDeviationPos(), run.PenWidth());
    } else {
        run.PushUndefined();
    }

    const auto top = Between(run.Extreme(run.LeftHalf(), -120), run.Extreme(run.RightHalf(), -60));
    if (top) {
        const auto topBottom = top.ExtremePixel(85);
        const CImagePoint lowerMiddle =
            Segment(run.Extreme(run.BottomHalf(), 100), run.Extreme(run.BottomHalf(), 80)).PointAt(512_fx);
        run.PushRatio(DeltaX(topBottom, lowerMiddle), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushRatio(Pixels(rect.bottom - run.BaseRow()), run.Height());
    run.PushPair(DistancesThenScore);

    if (rightSide && DeltaX(upperRightHit, lowerRightHit) > run.PenWidth())
        run.PushNumber(rightSide.HullDeviation(Bend::Right, 1126_fx));
    else
        run.PushUndefined();

    const auto upperLowerRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 768_fx), 70);
    const auto lowerRight = Between(upperLowerRight, run.Extreme(100));
    if (lowerRight)
        run.PushRatio(lowerRight.DistanceToPoint(lowerRight.BoundingRect().PointAtFraction(1024_fx, 1024_fx)),
                      run.PenWidth());
    else
        run.PushUndefined();

    const auto upperLowest = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 440_fx), 100);
    const auto hook = Between(upperLowerRight, upperLowest);
    if (run.IsItalic() && top && hook && BoxHeight(hook) < run.Height() * 583_fx &&
        rect.bottom - 1 - hook.BoundingRect().bottom <= 1 &&
        top.ConcavityDepth(90, Bend::Left) > run.Height() * 307_fx &&
        hook.ConcavityDepth(0, Bend::Left) < run.Width() * 153_fx && hook.ConcavityDepth(90, Bend::Left) < 1_px &&
        Pixels(hook.BoundingRect().bottom - top.BoundingRect().bottom) > 3 * run.PenWidth()) {
        const auto hookBay = hook.ConcavityPixel(90, Bend::Right);
        const auto topBay = top.ConcavityPixel(90, Bend::Left);
        // Never false, `topBay`: the top's bay was found deeper than a share of the height in the same direction and
        // bend, so it has a deepest pixel.
        if (hookBay && topBay && DeltaX(hookBay, upperLowest) >= 1_px &&
            hook.ConcavityCount(90, 512_fx, Bend::Right) == 1 && top.ConcavityCount(90, 512_fx, Bend::Left) == 1) {
            run.PushRatio(DeltaX(topBay, hookBay), run.Width());
            // Never false: two pixels of the ink lie closer across than the frame's width, which has paper either side.
            if (DeltaX(topBay, hookBay) < run.Width())
                run.MarkSelected();
            return;
        }
    }
    run.PushUndefined();
}

// How much more ink the top half holds than the bottom one, for a single piece at the top. Two low marks over a tall
// body are the second reading; nothing for an image lower than eight pixels.
void RuleA1804(CDiffRun& run) {
    if (run.Height() < 8_px)
        return run.NoScore();
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto lowest = run.Extreme(90);

    if (AreLowMarksOverTallBody(run, leftTop, rightTop, lowest, ContourOf(lowest)))
        return run.SecondWins();
    if (leftTop.SameContour(lowest) && rightTop.SameContour(lowest))
        run.PushNumber(run.InkRatio(run.TopHalf(), run.BottomHalf()));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1793, RuleA1793, 9}, {1794, RuleA1794, 5},  {1795, RuleA1795, 11}, {1796, RuleA1794, 5},
    {1797, RuleA1797, 9}, {1798, RuleA1798, 13}, {1799, RuleA1799, 3},  {1800, RuleA1800, 5},
    {1801, RuleA1801, 8}, {1802, RuleA1802, 5},  {1803, RuleA1803, 10}, {1804, RuleA1804, 8},
};
extern constexpr CDiffTable RulesA1793To1804 = Rows;

}  // namespace Draveth::Rules
