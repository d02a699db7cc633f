#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The deepest bay of the right side, and for a piece with one hole beside a second piece at the left, their
// distance, the bow and the dent of that piece's right side, in strokes of the left half; the pieces. Two wide pieces
// at the top, or in normal type many strokes down the middle, are the second reading.
void RuleA1878(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), 0);
    const auto upperLeft = run.Extreme(run.TopHalf(), 180);
    if (!upperRight.SameContour(upperLeft) && ContourWidth(ContourOf(upperRight)) > run.Width() * 512_fx &&
        ContourWidth(ContourOf(upperLeft)) > run.Width() * 512_fx)
        return run.SecondWins();
    const CImageRect rect = run.ImageRect();
    if (run.IsNormal() && run.RayCrossings({rect.TopSide().PointAt(512_fx), 90}) > 4 &&
        run.RayCrossings({rect.TopSide().PointAt(409_fx), 90}) > 4)
        return run.SecondWins();

    const CFixedNumber stroke = run.PenWidthInRect(run.LeftHalf());
    const auto rightTop = run.Extreme(run.TopHalf(), -45);
    const auto rightBottom = run.Extreme(run.BottomHalf(), 45);
    const auto rightSide = Between(rightTop, rightBottom);
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();

    const auto right = ContourOf(rightTop);
    const auto leftExit = run.Exit(rect.LeftSide().PointAt(512_fx), 0);
    if (right.HoleCount(3072_fx) == 1 && leftExit && !rightTop.SameContour(leftExit)) {
        const auto left = ContourOf(leftExit);
        const auto top = Between(run.Extreme(run.TopHalf(), -135), rightTop);
        const auto leftUpperRight = left.ExtremePixel(-60);
        const auto leftLowerRight = left.ExtremePixel(60);
        const auto leftRight = Between(leftLowerRight, leftUpperRight);
        const CImageSegment gap = top ? top.DistanceToContourOf(left) : right.DistanceToWholeContour(left);
        run.PushRatio(gap.LengthFixed() + 1_px, stroke);
        if (leftRight)
            run.PushRatio(leftRight.ChordDeviationPos() - leftRight.ChordDeviationNeg(), stroke);
        else
            run.PushUndefined();
        if (leftRight)
            run.PushRatio(leftRight.HullDeviation(Bend::Left, NoThreshold), stroke);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(Weights);
}

// The pieces taller than half the height, the strokes crossed from the right, and the dent between the stroke met
// from the right and the one met from below, in pens.
void RuleA1879(CDiffRun& run) {
    run.PushCount(run.CountContours(run.Height() * 512_fx));
    const CImageRect rect = run.ImageRect();
    run.PushCount(run.RayCrossings({rect.RightSide().PointAt(409_fx), 180}));
    const auto rightHit = run.Hit(rect.RightSide().PointAt(409_fx), 180);
    const auto bottomHit = run.Hit(rect.BottomSide().PointAt(512_fx), -90);
    const auto between = Between(rightHit, bottomHit);
    if (between)
        run.PushRatio(between.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Where the lower left pixel lies across the width.
void RuleA1881(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// How far a small stretch at the left of the upper part keeps from its lower left corner, the tip from the left in a
// narrow flat stretch high up at the left, and where the top of the left half lies.
void RuleA1882(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageRect rect = run.ImageRect();
    const CImageRect leftBand = rect.SubRect(0_fx, 0_fx, 307_fx, 1024_fx);
    const auto upperBottom = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 583_fx), 100);
    const auto corner = Between(run.Extreme(leftBand, 10), upperBottom);
    if (corner && BoxWidth(corner) < run.Width() * 512_fx && BoxHeight(corner) < run.Height() * 512_fx)
        run.PushRatio(corner.DistanceToPoint(corner.BoundingRect().PointAtFraction(0_fx, 1024_fx)), run.Width());
    else
        run.PushUndefined();

    const auto topBottom = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 102_fx), 100);
    const auto leftBottom = run.Extreme(rect.SubRect(0_fx, 0_fx, 307_fx, 788_fx), 100);
    const auto left = Between(leftBottom, topBottom);
    if (left && BoxWidth(left) < run.Width() * 512_fx && left.ConcavityDepth(90, Bend::Left) < 1_px &&
        Pixels(rect.bottom - 1 - left.BoundingRect().bottom) > run.Height() * 153_fx)
        run.PushRatio(left.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();

    const auto leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 512_fx, 1024_fx), -100);
    run.PushRatio(run.FromInkLeft(leftTop), run.Width());
}

// The bay from the right in the left side of a piece with a tall hole.
void RuleA1884(CDiffRun& run) {
    run.PushPair(Weights);
    const auto leftSide = Between(run.Extreme(143), run.Extreme(-150));
    const CImageRect rect = run.ImageRect();
    const auto hole = ContourOf(run.Extreme(-150)).LargestChildContourInRect(rect.SubRect(0_fx, 0_fx, 1024_fx, 921_fx));
    if (leftSide && hole && ContourHeight(hole) > run.Height() * 358_fx)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The holes of a tall piece at the upper right larger than a quarter of the height. Six strokes crossed down the
// middle twice is the second reading.
void RuleA1886(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    if (run.RayCrossings({rect.TopSide().PointAt(409_fx), 90}) == 6 &&
        run.RayCrossings({rect.TopSide().PointAt(460_fx), 90}) == 6)
        return run.SecondWins();
    const auto piece = ContourOf(run.Extreme(run.RightHalf(), -70));
    if (ContourHeight(piece) > run.Height() * 716_fx)
        run.PushCount(piece.HoleCount(run.Height() * 256_fx));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far the upper left pixel lies below the top.
void RuleA1887(CDiffRun& run) {
    run.PushPair(OmnifontAndContourDistancesThenOwnWeights);
    run.PushRatio(run.FromInkTop(run.Extreme(-170)), run.Height());
}

// The bay from below in the top, in pens, and its opening; where the top has none, how far right of the leftmost
// pixel the bottom of the top half lies, in pens, and how high the leftmost pixel lies.
void RuleA1888(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto upperBottom = run.Extreme(run.TopHalf(), 100);
    const auto leftmost = run.Extreme(180);
    const auto top = Between(leftTop, rightTop);
    if (top && top.ConcavityDepth(90, Bend::Left) < run.Height() * 512_fx &&
        top.ConcavityDepth(90, Bend::Left) > 1_px) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(Pixels(top.MaxConcavityOpening(90)), run.Width());
    } else {
        run.PushRatio(DeltaX(upperBottom, leftmost), run.PenWidth());
        run.PushRatio(DeltaY(run.Center(), leftmost), run.Height());
    }
    run.PushPair(Weights);
}

// In italics, a tall narrow piece in the upper half with a deep open tip on its left, a flat upper left and a bay in
// the top of the piece beside it is the first reading; nothing else is said.
void RuleA1890(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect upperHalf = rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx);
    const auto upperBottom = run.Extreme(upperHalf, 100);
    const auto upperLowRight = run.Extreme(upperHalf, 70);
    if (run.IsItalic() && !upperBottom.SameContour(upperLowRight)) {
        const auto tall = ContourOf(upperBottom);
        const auto beside = ContourOf(upperLowRight);
        if (run.InkDensity() < 665_fx && ContourHeight(tall) > run.Height() * 788_fx &&
            ContourWidth(tall) < run.Width() * 665_fx && run.CountContours(2048_fx) == 2) {
            const CImageRect tallBox = tall.BoundingRect();
            const CImageRect besideBox = beside.BoundingRect();
            const auto left = Between(tall.ExtremePixel(100), tall.ExtremePixel(-77));
            const auto upperLeft = Between(tall.ExtremePixelInRect(100, tallBox.SubRect(0_fx, 0_fx, 1024_fx, 378_fx)),
                                           tall.ExtremePixel(-77));
            const CImageRect besideTop = besideBox.SubRect(0_fx, 0_fx, 1024_fx, 563_fx);
            const auto top =
                Between(beside.ExtremePixelInRect(70, besideTop), beside.ExtremePixelInRect(110, besideTop));
            if (left && upperLeft && top && upperLeft.ConcavityDepth(180, Bend::Right) < run.Width() * 102_fx &&
                tall.DistanceToPoint(tallBox.PointAtFraction(0_fx, 0_fx)) > run.Width() * 102_fx &&
                run.FromInkLeft(tall.ExtremePixel(-70)) > run.PenWidth() * 1536_fx &&
                Pixels(left.ConcavityOpening(180, Bend::Right)) > run.Height() * 512_fx &&
                left.ConcavityDepth(180, Bend::Right) > run.Width() * 153_fx &&
                top.ConcavityDepth(0, Bend::Right) > 102_fx)
                return run.FirstWins();
        }
    }
    run.NoScore();
}

// The bay from above in the lower right, and the aspect.
void RuleA1891(CDiffRun& run) {
    run.PushPair(ScoreRasterAndContourDistancesThenWeights);
    const auto lowerRight = Between(run.Extreme(50), run.Extreme(100));
    if (lowerRight)
        run.PushRatio(lowerRight.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.Width(), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {1878, RuleA1878, 9},  {1879, RuleA1879, 10},        {1880, DistancesThenWeights}, {1881, RuleA1881, 8},
    {1882, RuleA1882, 10}, {1883, WeightsThenDistances}, {1884, RuleA1884, 5},
};
extern constexpr CDiffTable RulesA1878To1884 = Rows;

constexpr CDiffSlot LaterRows[] = {
    {1886, RuleA1886, 5}, {1887, RuleA1887, 8}, {1888, RuleA1888, 6},
    {1889, Weights},      {1890, RuleA1890, 0}, {1891, RuleA1891, 9},
};
extern constexpr CDiffTable RulesA1886To1891 = LaterRows;

}  // namespace Draveth::Rules
