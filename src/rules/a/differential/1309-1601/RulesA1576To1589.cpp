#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The bay, seen from the upper left, of the top between the left and right extremes, in pens. A shallow one is the
// first reading.
void RuleA1576(CDiffRun& run) {
    run.PushPair(EachWeightThenDistances);
    const auto top = Between(run.Extreme(-165), run.Extreme(-10));
    if (top) {
        run.PushRatio(top.ConcavityDepth(135, Bend::Left), run.PenWidth());
        if (top.ConcavityDepth(135, Bend::Left) < 153_fx * run.PenWidth())
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
}

// The notch, seen from the left, of the lower right, and the bay of the lower left, in widths.
void RuleA1577(CDiffRun& run) {
    run.PushPair(EachWeightThenDistances);
    const auto rightBottom = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), 120);
    const auto rightMiddle = run.Extreme(run.Region(716_fx, 358_fx, 1024_fx, 1024_fx), -15);
    const auto lowerRight = Between(rightMiddle, rightBottom);
    run.PushNumber(lowerRight ? lowerRight.ConcavityDepth(0, Bend::Right) / run.Width() : Unmeasured);
    const auto lowLeftTop = run.Extreme(run.Region(0_fx, 665_fx, 512_fx, 1024_fx), -130);
    const auto lowerLeft = Between(run.Extreme(130), lowLeftTop);
    if (lowerLeft && lowerLeft.ConcavityDepth(0, Bend::Left) < 563_fx * run.Width())
        run.PushRatio(lowerLeft.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// Whether the top reaches the right edge, the dip of the top in heights, and how far the right band's bottom lies
// from the right, in pens.
void RuleA1579(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto top = run.Extreme(-75);
    const CPlace upperRightCorner = run.PointAt(1024_fx, 0_fx);
    run.PushFlag(DeltaX(upperRightCorner, top) < 1536_fx * 1024_fx);
    const auto upperSide = Between(run.Extreme(-135), run.Extreme(-35));
    run.PushNumber(upperSide ? upperSide.ConcavityDepth(90, Bend::Left) / run.Height() : Unmeasured);
    const auto rightBottom = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), 87);
    run.PushRatio(FromRight(run.ImageRect(), rightBottom), run.PenWidth());
}

// The bay, seen from below, of the bottom, in heights, and how far the left half's bottom lies right of the lower
// half's left end. A bottom without a bay is the first reading.
void RuleA1581(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 135);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom) {
        if (bottom.ConcavityDepth(-90, Bend::Left) == 0_fx)
            return run.FirstWins();
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    } else {
        run.PushUndefined();
    }
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto lowLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaX(leftBottom, lowLeft), run.Width());
    run.PushPair(DistancesThenWeights);
}

// How far the upper extremes lie from the ink's left and right columns, in widths.
void RuleA1582(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

// How far the lowest pixel lies below the base line, and the height in letter heights.
void RuleA1583(CDiffRun& run) {
    run.PushRatio(-run.AboveBase(run.Extreme(90)), run.Height() - 1024_fx);
    run.PushRatio(run.Height(), run.LetterHeight());
    run.PushPair(Weights);
}

// The contour that a ray across the middle from the left comes out on, when it is not the one it went in on: its
// bay seen from the lower right, its bottom, and how near it comes to the lower right corner, in the left half's pens;
// how far the lowest pixel lies below the base line, the proportions, the bays of the lower right and the upper
// right, and in italic and bold fonts the upper right between where rays leave ink. A bay as deep as the pen is the
// first reading.
void RuleA1584(CDiffRun& run) {
    const auto leftHit = run.HitFromLeft(512_fx);
    const auto leftExit = run.ExitFromLeft(512_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (leftHit && leftExit && !leftHit.SameContour(leftExit)) {
        const CFixedNumber leftPen = run.PenWidthInRect(run.LeftHalf());
        const auto inner = Between(leftExit, leftExit.Prev(1));
        // Never false: the ray comes out into a hole, whose contour runs round more than one pixel.
        if (inner) {
            if (inner.ConcavityDepth(-120, Bend::Right) >= leftPen)
                return run.FirstWins();
            run.PushRatio(inner.ConcavityDepth(-120, Bend::Right), leftPen);
            run.PushRatio(DeltaY(run.Extreme(90), inner.ExtremePixel(90)), leftPen);
            run.PushRatio(inner.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), leftPen);
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushRatio(-run.AboveBase(run.Extreme(90)), run.Height() - 1024_fx);
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(DistancesThenWeights);

    const auto lowRightTop = run.Extreme(run.Region(0_fx, 440_fx, 1024_fx, 1024_fx), -77);
    const auto lowerRight = Between(lowRightTop, run.Extreme(50));
    if (lowerRight && BoxHeight(lowerRight) > 358_fx * run.Height())
        run.PushRatio(lowerRight.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightBottom = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 150);
    const auto bottomRight = Between(run.Extreme(50), rightBottom);
    if (bottomRight && BoxHeight(bottomRight) < 358_fx * run.Height())
        run.PushRatio(run.FromInkRight(bottomRight.ExtremePixel(-100)), run.Width());
    else
        run.PushUndefined();

    if (run.IsItalic() || run.IsBold()) {
        const auto topExit = run.ExitFromTop(512_fx);
        const auto rightExit = run.ExitFromRight(512_fx);
        const auto upperRight = Between(rightExit, topExit);
        if (upperRight && BoxWidth(upperRight) < 512_fx * run.Width() &&
            Pixels(upperRight.BoundingRect().bottom - run.ImageRect().top) <= 563_fx * run.Height())
            run.PushRatio(upperRight.DistanceToPoint(run.Extreme(-45).Point()), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (run.IsBold()) {
        const auto topHit = run.HitFromTop(512_fx);
        const auto rightHit = run.HitFromRight(512_fx);
        const auto shoulder = Between(topHit, rightHit);
        const auto rightSide = Between(rightHit, run.Extreme(120));
        if (rightSide && BoxHeight(rightSide) < 563_fx * run.Height() && shoulder &&
            shoulder.HullDeviation(Bend::Right) < 512_fx * run.PenWidth() &&
            Pixels(CPlace(shoulder.ExtremePixel(-15)).Y() - shoulder.BoundingRect().top) >
                215_fx * (run.Width() - 1024_fx))
            run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
        else
            run.PushUndefined();
    }
}

// How a low top from the top half's lower left to the top strays from its hull, in pens.
void RuleA1585(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperLow = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 100);
    const auto stretch = Between(upperLow, run.Extreme(-100));
    if (stretch && BoxHeight(stretch) < 563_fx * run.Height())
        run.PushRatio(stretch.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// The bay, seen from the right, of the stretch from the lower left to the top of the lower half, in pens, and how far
// the lower left extreme lies from the ink's left column.
void RuleA1586(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerTop = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -110);
    const auto stretch = Between(run.Extreme(110), lowerTop);
    run.PushNumber(stretch ? stretch.ConcavityDepth(0, Bend::Left) / run.PenWidth() : Unmeasured);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// How the left side strays from its hull up to the top and down to where a ray up the middle meets ink, the gap
// between the contours that a ray across the middle goes in on and comes out on and where its middle lies, and the
// bottoms of the halves, all in the left half's pens.
void RuleA1587(CDiffRun& run) {
    const CFixedNumber leftPen = run.PenWidthInRect(run.LeftHalf());
    const auto leftHit = run.HitFromLeft(512_fx);
    const auto bottomHit = run.HitFromBottom(512_fx);
    const auto leftExit = run.ExitFromLeft(512_fx);
    const auto topRight = run.Extreme(-80);
    const auto upperLeft = Between(leftHit, topRight);
    if (upperLeft && upperLeft.MaxConcavityDepth(90) < 2 * leftPen)
        run.PushRatio(upperLeft.HullDeviation(Bend::Right), leftPen);
    else
        run.PushUndefined();
    if (leftExit && !leftHit.SameContour(leftExit)) {
        const auto lowerLeft = Between(bottomHit, leftHit);
        run.PushNumber(lowerLeft ? lowerLeft.HullDeviation(Bend::Right) / leftPen : Unmeasured);
        const CImageSegment gap = ContourOf(leftExit).DistanceToWholeContour(ContourOf(leftHit));
        run.PushRatio(gap.LengthFixed(), leftPen);
        const CPlace gapMiddle = gap.PointAt(512_fx);
        run.PushRatio(DeltaY(gapMiddle, run.Center()), leftPen);
    } else {
        run.PushUndefined(3);
    }
    const auto leftBottom = run.Extreme(run.LeftHalf(), 90);
    const auto rightBottom = run.Extreme(run.RightHalf(), 90);
    run.PushRatio(DeltaY(leftBottom, rightBottom), leftPen);
    const auto bottom = Between(rightBottom, leftBottom);
    run.PushNumber(bottom ? Pixels(bottom.MaxConcavityOpening(-90)) / leftPen : Unmeasured);
    run.PushPair(Weights);
}

// How the right side swells out of its chord, in widths, and the aspect ratio.
void RuleA1588(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-60), run.Extreme(60));
    run.PushNumber(rightSide ? rightSide.ChordDeviationNeg() / run.Width() : Unmeasured);
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The pieces larger than half the height, and the changes of colour along a ray from the left above the middle.
void RuleA1589(CDiffRun& run) {
    run.PushCount(run.CountContours(512_fx * run.Height()));
    run.PushCount(run.RayCrossings(run.RayFromLeft(409_fx)));
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1576, RuleA1576, 11},
    {1577, RuleA1577, 12},
    {1578, WithoutContour(WeightsThenDistances)},
    {1579, RuleA1579, 10},
    {1580, DistancesThenWeightsWithoutContour},
    {1581, RuleA1581, 9},
    {1582, RuleA1582, 6},
    {1583, RuleA1583, 6},
    {1584, RuleA1584, CFeatureCount(15).But(Font::Bold, 16)},
    {1585, RuleA1585, 8},
    {1586, RuleA1586, 9},
    {1587, RuleA1587, 10},
    {1588, RuleA1588, 9},
    {1589, RuleA1589, 9},
};
extern constexpr CDiffTable RulesA1576To1589 = Rows;

}  // namespace Draveth::Rules
