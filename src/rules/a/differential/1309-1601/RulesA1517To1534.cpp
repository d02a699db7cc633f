#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleB594;

namespace {

/// How far the stretch from the top to the bottom on the right swells out of its chord, in widths.
void PushRightBulge(CDiffRun& run, const CSingleContourPart& rightSide) {
    run.PushNumber(rightSide ? rightSide.ChordDeviationNeg() / run.Width() : Unmeasured);
}

/// The left side's swelling for each of the right side's, a pixel added to both.
void PushBulgeRatio(CDiffRun& run, const CSingleContourPart& rightSide, const CSingleContourPart& leftSide) {
    if (rightSide && leftSide)
        run.PushRatio(leftSide.ChordDeviationNeg() + 1024_fx, rightSide.ChordDeviationNeg() + 1024_fx);
    else
        run.PushUndefined();
}

/// How many contours are taller or wider than half the height.
int TallPieces(CDiffRun& run) {
    return run.CountContours(512_fx * run.Height());
}

}  // namespace

// The deepest bay of the left side, in widths, when the contour at the upper left holds a hole.
void RuleA1517(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    const auto contour = ContourOf(upperLeft);
    if (contour.HoleCount(3_px) < 1) {
        run.PushUndefined();
    } else {
        const auto leftSide = Between(lowerLeft, upperLeft);
        run.PushNumber(leftSide ? leftSide.MaxConcavityDepth(0) / run.Width() : Unmeasured);
    }
    run.PushPair(DistancesThenWeights);
}

// What module B's 594 measures: how the top between the halves' upper extremes strays from its chord and hull in
// pens and how far the bottom of the left half lies right of the lower half's top; then the gap between the two legs,
// and how far the upper right arc and the right leg reach right of their lower ends. Legs whose gap is all the room
// between the low ray's exits are the second reading; an arc or an italic leg reaching far right is the first.
void RuleA1518(CDiffRun& run) {
    RuleB594(run);

    const auto leftFoot = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), 110);
    const auto rightFoot = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), 77);
    const auto leftExit = run.ExitFromLeft(716_fx);
    const auto rightExit = run.ExitFromRight(716_fx);
    const auto leftLeg = Between(leftExit, leftFoot);
    const auto rightLeg = Between(rightFoot, rightExit);
    if (run.IsNormal() && leftLeg && rightLeg && DeltaX(rightExit, leftExit) > 1024_fx) {
        const CFixedNumber gap = Pixels(rightLeg.BoundingRect().left - leftLeg.BoundingRect().right);
        run.PushRatio(gap, DeltaX(rightExit, leftExit));
        if (gap == DeltaX(rightExit, leftExit))
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }

    const auto arcStart = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 70);
    const auto arcEnd = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 65);
    const auto arc = Between(arcStart, arcEnd);
    if (arc && arc.ConcavityDepth(0, Bend::Right) < 102_fx * run.Width()) {
        const CFixedNumber reach = FromRight(arc.BoundingRect(), arcEnd);
        run.PushRatio(reach, run.Width());
        if (reach >= 256_fx * run.Width())
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }

    if (run.IsItalic() && arc && rightLeg && BoxHeight(arc) < 583_fx * run.Height() &&
        BoxWidth(arc) < 583_fx * run.Width() && arc.HullDeviation(Bend::Right) < 51_fx * run.Width()) {
        const CImageRect legBox = rightLeg.BoundingRect();
        const auto legTop = rightLeg.ExtremePixelInRect(0, legBox.SubRect(0_fx, 0_fx, 1024_fx, 512_fx));
        const CFixedNumber lean = DeltaX(legTop, arcEnd);
        run.PushFlag(lean > 56_fx * run.Width());
        if (lean >= Max(51_fx * run.Width(), 1024_fx))
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }

    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The holes of the contour at the top, and the aspect ratio.
void RuleA1519(CDiffRun& run) {
    run.PushCount(run.ContourAt(-90).HoleCount(2_px));
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(Weights);
}

// The pieces larger than half the height, and whether a ray across the middle meets six changes of colour.
void RuleA1520(CDiffRun& run) {
    run.PushCount(TallPieces(run));
    run.PushFlag(run.RayCrossings(run.RayFromLeft(512_fx)) >= 6);
    run.PushPair(Weights);
    if (run.IsBold())
        run.PushPair(Distances);
}

// How far the right side swells out, in widths, and how much more the left side does.
void RuleA1521(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-80), run.Extreme(80));
    PushRightBulge(run, rightSide);
    const auto topLeft = run.Extreme(-100);
    const auto bottomLeft = run.Extreme(100);
    const auto leftSide = Between(bottomLeft, topLeft);
    PushBulgeRatio(run, rightSide, leftSide);
    run.PushPair(WeightsThenDistances);
}

// The pieces larger than half the height, and the changes of colour along a ray across the middle.
void RuleA1522(CDiffRun& run) {
    run.PushCount(TallPieces(run));
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushPair(Weights);
}

// The letter height against the character's, and how far the base line lies above the lowest pixel, in letter
// heights.
void RuleA1523(CDiffRun& run) {
    run.PushRatio(run.LetterHeight(), run.Height());
    const auto lowest = run.Extreme(90);
    run.PushRatio(run.AboveBase(lowest), run.LetterHeight());
    run.PushPair(WeightsThenDistances);
}

// How far each side swells out, in widths, and the one for the other.
void RuleA1524(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-80), run.Extreme(80));
    PushRightBulge(run, rightSide);
    const auto topLeft = run.Extreme(-100);
    const auto bottomLeft = run.Extreme(100);
    const auto leftSide = Between(bottomLeft, topLeft);
    run.PushNumber(leftSide ? leftSide.ChordDeviationNeg() / run.Width() : Unmeasured);
    PushBulgeRatio(run, rightSide, leftSide);
    run.PushPair(WeightsThenDistances);
}

// How the extremes of the halves lie against each other at three corners, and the bay, seen from below, between the
// lower right and the bottom of the left half.
void RuleA1525(CDiffRun& run) {
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const CFixedNumber innerHeight = run.Height() - 1_px;
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRight, upperRight), innerWidth);
    run.PushRatio(DeltaY(topRight, upperRight), innerWidth);
    const auto lowLeft = run.Extreme(run.BottomHalf(), 170);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaX(leftBottom, lowLeft), innerWidth);
    run.PushRatio(DeltaY(lowLeft, leftBottom), innerWidth);
    const auto lowRight = run.Extreme(run.BottomHalf(), 10);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaX(lowRight, rightBottom), innerWidth);
    run.PushRatio(DeltaY(rightBottom, lowRight), innerWidth);
    const auto bottom = Between(rightBottom, leftBottom);
    run.PushNumber(bottom ? bottom.ConcavityDepth(-90, Bend::Left) / innerHeight : Unmeasured);
    run.PushPair(Weights);
}

// For a light character, how far right of the middle band's left extreme the upper band's lower right extreme lies,
// in pens, between short strokes met from the top and the bottom; less than a pen is the first reading, but for
// italics. Then whether a tall left side is nearly straight.
void RuleA1526(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    if (run.InkDensity() < 512_fx) {
        const auto bottomHit = run.HitFromBottom(563_fx);
        const auto bottomExit = run.ExitFromBottom(563_fx);
        const auto lowStroke = Between(bottomHit, bottomExit);
        const auto topHit = run.HitFromTop(563_fx);
        const auto topExit = run.ExitFromTop(563_fx);
        const auto highStroke = Between(topExit, topHit);
        const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 70);
        const auto middleLeft = run.Extreme(run.Region(0_fx, 440_fx, 1024_fx, 583_fx), 125);
        const CSingleContourPart link =
            highStroke && middleLeft ? Between(middleLeft, highStroke.ExtremePixel(150)) : CSingleContourPart();
        if (middleLeft && lowStroke && highStroke && BoxHeight(highStroke) < 307_fx * run.Height() &&
            Pixels(highStroke.BoundingRect().top - (run.ImageRect().top + 1)) < 102_fx * run.Height() &&
            BoxHeight(lowStroke) < 307_fx * run.Height() && run.FromInkBottom(bottomHit) < 102_fx * run.Height() &&
            (!link || Pixels(link.Length()) > 768_fx * run.Width()) &&
            run.FromInkLeft(middleLeft) > 102_fx * run.Width()) {
            run.PushRatio(DeltaX(upperRight, middleLeft), run.PenWidth());
            if (!run.IsItalic() && DeltaX(upperRight, middleLeft) < run.PenWidth())
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }

    const auto upperLeft = run.Extreme(-150);
    const auto lowerLeft = run.Extreme(150);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide && BoxHeight(leftSide) > 307_fx * run.Height())
        run.PushFlag(leftSide.ConcavityDepth(0, Bend::Left) < 102_fx * run.Width());
    else
        run.PushUndefined();
}

// How far the lower extremes lie from the ink's left and right columns, in widths.
void RuleA1527(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// The changes of colour down the middle, and the opening and the hull deviation of the left side. A left side with
// no bay that keeps close to its hull is the first reading.
void RuleA1528(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -135);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 135);
    const auto leftSide = Between(lowerLeft, upperLeft);
    run.PushCount(run.RayCrossings(run.RayFromTop(512_fx)));
    if (leftSide) {
        const CFixedNumber opening = Pixels(leftSide.MaxConcavityOpening(0));
        const CFixedNumber deviation = leftSide.HullDeviation(Bend::Right);
        const CFixedNumber innerWidth = run.Width() - 1_px;
        if (opening == 0_fx && deviation / innerWidth < 102_fx)
            return run.FirstWins();
        if (leftSide.MaxConcavityDepth(0) > innerWidth * 307_fx)
            run.PushRatio(opening, innerWidth);
        else
            run.PushUndefined();
        run.PushRatio(deviation, innerWidth);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The bay and the hull deviation of the right side, in pens. A wide contour with two holes is the second reading.
void RuleA1530(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    const auto contour = ContourOf(upperRight);
    if (ContourWidth(contour) > ContourHeight(contour) * 675_fx && contour.HoleCount(Max(3072_fx, run.PenWidth())) == 2)
        return run.SecondWins();
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide && DeltaX(rightSide.ExtremePixel(180), run.Center()) > 0_fx) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// How far below the ink's top the stretch from the upper left to the lower right reaches furthest right and up.
void RuleA1532(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const auto lowerRight = run.Extreme(70);
    const auto upperLeft = run.Extreme(-130);
    const auto stretch = Between(upperLeft, lowerRight);
    if (stretch)
        run.PushRatio(run.FromInkTop(stretch.ExtremePixel(-10)), run.Height());
    else
        run.PushUndefined();
}

// How far apart the upper extremes of the halves lie, the dip between them in pens, and how far the top strays from its
// hull. An upper extreme on a small piece above a tall one with a hole is the second reading; a whole contour at the
// bottom without deep bays under a top that keeps to its hull is the first.
void RuleA1534(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const CFixedNumber innerWidth = run.Width() - 1_px;
    run.PushRatio(DeltaX(upperRight, upperLeft), innerWidth);
    const auto top = Between(upperLeft, upperRight);
    if (top && top.ConcavityDepth(90, Bend::Left) <= 2 * run.PenWidth())
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    const auto lowest = run.Extreme(90);
    const auto lowContour = ContourOf(lowest);
    for (const CContourPixel* upper : {&upperRight, &upperLeft}) {
        if (upper->SameContour(lowest))
            continue;
        const auto upperContour = ContourOf(*upper);
        if (ContourHeight(upperContour) < 307_fx * run.Height() && ContourHeight(lowContour) >= 614_fx * run.Height() &&
            CPlace(lowContour.ExtremePixel(-90)).Y() > CPlace(upperContour.ExtremePixel(90)).Y() &&
            lowContour.HasHoleLargerThan(1024_fx))
            return run.SecondWins();
    }

    const auto loop = Between(lowest.Next(1), lowest);
    if (loop && (upperRight.SameContour(lowest) || upperLeft.SameContour(lowest)) &&
        Pixels(loop.BoundingRect().Diagonal().Length()) > 512_fx * run.Height() &&
        loop.ConcavityDepth(90, Bend::Left) < 256_fx * run.Height() &&
        loop.ConcavityDepth(0, Bend::Left) < 512_fx * run.Width() &&
        loop.ConcavityDepth(180, Bend::Left) < 512_fx * run.Width()) {
        const auto topLeft = run.Extreme(run.TopHalf(), 170);
        const auto topRight = run.Extreme(run.TopHalf(), 10);
        const auto arc = Between(topLeft, topRight);
        if (arc) {
            if (arc.HullDeviation(Bend::Right) < 1024_fx)
                return run.FirstWins();
            const CFixedNumber unit = run.IsItalic() ? run.Width() - 1_px : run.PenWidth();
            run.PushRatio(arc.HullDeviation(Bend::Right, 1228_fx), unit);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1517, RuleA1517, 8},
    {1518, RuleA1518, 15},
    {1519, RuleA1519, 6},
    {1520, RuleA1520, CFeatureCount(6).But(Font::Bold, 9)},
    {1521, RuleA1521, 9},
    {1522, RuleA1522, 6},
    {1523, RuleA1523, 9},
    {1524, RuleA1524, 10},
    {1525, RuleA1525, 11},
    {1526, RuleA1526, 9},
    {1527, RuleA1527, 6},
    {1528, RuleA1528, 7},
    {1529, Weights},
    {1530, RuleA1530, 6},
    {1531, Weights},
    {1532, RuleA1532, 6},
    {1533, DistancesThenOwnRaster},
    {1534, RuleA1534, 10},
};
extern constexpr CDiffTable RulesA1517To1534 = Rows;

}  // namespace Draveth::Rules
