#include "rules/a/differential/2980-3178/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The omnifont and contour distances, the pair score, each reading's omnifont and contour weight, then the omnifont
/// and the contour weight difference.
constexpr CPairBlock EachWeightThenOmnifontAndContourWeights =
    DistancesThenEachWeightWithoutRaster + CPairBlock{OmnifontWeight, ContourWeight};

/// The deepest valley from the right of the left side, in pens.
void PushLeftValley(CDiffRun& run) {
    if (const auto leftSide = Between(run.Extreme(135), run.Extreme(-135)))
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
}

/// How high the lowest left pixel lies above the ink's bottom, in heights.
void PushLowLeftHeight(CDiffRun& run) {
    run.PushRatio(run.FromInkBottom(run.Extreme(165)), run.Height());
}

}  // namespace

// The bay from the right of the left side, in widths.
void RuleA3155(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto leftSide = Between(run.Extreme(155), run.Extreme(-155)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// How long the left side is, in heights.
void RuleA3159(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto leftSide = Between(run.Extreme(145), run.Extreme(-145)))
        run.PushRatio(Pixels(leftSide.Length()), run.Height());
    else
        run.PushUndefined();
}

// How long the left side is and the bay from the lower left up to its own bay from the upper right, the dent that
// bends the other way of a lower left hole's lower right, the bay from the right of the left side's upper end down to
// a middle ray from the left, and the bay from the left of the upper left end.
void RuleA3160(CDiffRun& run) {
    run.PushPair(EachWeightThenOmnifontAndContourWeights);
    const CFixedNumber pen = run.PenWidth();
    const auto lowerLeft = run.Extreme(155);
    const auto upperLeft = run.Extreme(-155);
    if (const auto leftSide = Between(lowerLeft, upperLeft)) {
        run.PushRatio(Pixels(leftSide.Length()), run.Height());
        const auto bay = leftSide.ConcavityPixel(25, Bend::Left);
        const auto lowerSide = Between(lowerLeft, bay);
        if (lowerSide && lowerSide.ConcavityDepth(-45, Bend::Right) < pen &&
            FromBottom(run.ImageRect(), bay) > run.Height() * 460_fx && CPlace(bay) != CPlace(lowerLeft))
            run.PushRatio(lowerSide.ConcavityDepth(45, Bend::Left), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }

    const auto hole = run.ContourAt(135).LargestChildContourInRect(run.Region(0_fx, 204_fx, 716_fx, 1024_fx));
    const auto holeLowerRight =
        hole && Pixels(hole.Length()) > 3 * pen ? BetweenExtremes(hole, 0, 90) : CSingleContourPart();
    if (holeLowerRight)
        run.PushRatio(holeLowerRight.HullDeviation(Bend::Left, NoThreshold), pen);
    else
        run.PushUndefined();

    const auto upperSide = Between(lowerLeft, run.HitFromLeft(358_fx));
    if (upperSide && FromTop(run.ImageRect(), upperSide.BoundingRect().TopLeft()) > run.Height() * 276_fx &&
        upperSide.ConcavityDepth(-55, Bend::Right) < pen)
        run.PushRatio(upperSide.ConcavityDepth(0, Bend::Left), pen);
    else
        run.PushUndefined();

    const auto upperLeftTop = Between(upperLeft, run.Extreme(-55));
    const auto upperLeftEnd = upperLeftTop ? Between(upperLeft, upperLeftTop.ExtremePixel(100)) : CSingleContourPart();
    if (upperLeftEnd)
        run.PushRatio(upperLeftEnd.ConcavityDepth(180, Bend::Left), 1024_fx);
    else
        run.PushUndefined();
}

// The bay from the right of the left side, in widths.
void RuleA3161(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The deepest valley from the right between two rays from the left, where the bottom of the upper left lies against
// the lower half's left end and the top against the upper half's left end, the deepest valley from the left of a
// right side that reaches below the middle, and the opening from the left of the lower left.
void RuleA3163(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto upperLeftBottom =
        run.Extreme(CImageRect::FromPoints(rect.LeftSide().start, rect.BottomSide().PointAt(307_fx)), 100);
    const auto lowerLeftEnd = run.Extreme(run.BottomHalf(), 170);
    if (const auto leftSide = Between(run.HitFromLeft(819_fx), run.HitFromLeft(204_fx)))
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(upperLeftBottom, lowerLeftEnd), run.PenWidth());
    run.PushRatio(DeltaY(upperLeftBottom, lowerLeftEnd), run.PenWidth());
    const auto top = run.Extreme(run.Region(215_fx, 0_fx, 1024_fx, 1024_fx), -100);
    const auto upperLeftEnd = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(top, upperLeftEnd), run.PenWidth());
    run.PushRatio(DeltaY(upperLeftEnd, top), run.PenWidth());
    const auto rightSide = Between(top, run.Extreme(run.RightHalf(), -80));
    if (rightSide && DeltaY(rightSide.ExtremePixel(90), run.Center()) > 0_fx)
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto lowerLeft = Between(run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 50),
                                   run.Extreme(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx), -110));
    if (lowerLeft)
        run.PushRatio(Pixels(lowerLeft.ConcavityOpening(180, Bend::Right)), run.PenWidth());
    else
        run.PushUndefined();
}

// The holes of the leftmost and the rightmost piece, how far the top lies inside the left side, and the tip towards
// the left of the lower left.
void RuleA3164(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    if (leftmost.SameContour(rightmost))
        run.PushCount(ContourOf(leftmost).HoleCount(2048_fx));
    else
        run.PushCount(ContourOf(leftmost).HoleCount(2048_fx) + ContourOf(rightmost).HoleCount(2048_fx));
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    const auto lowerLeft = Between(run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 50),
                                   run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), -100));
    if (lowerLeft)
        run.PushRatio(lowerLeft.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// Where the left half's top lies against the upper half's left end, in heights, and how tall the piece that a ray from
// the bottom comes out into is and how many strokes cross its middle. A leftmost piece with two holes apart from the
// rightmost one is the first reading, unless the face is bold.
void RuleA3165(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    if (!run.IsBold() && !leftmost.SameContour(rightmost) && ContourOf(leftmost).HoleCount(3072_fx) == 2)
        return run.FirstWins();
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto upperLeftEnd = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(upperLeftEnd, leftTop), run.Height());
    run.PushRatio(DeltaX(leftTop, upperLeftEnd), run.Height());
    const auto strokeIn = run.HitFromBottom(230_fx);
    const auto strokeOut = run.ExitFromBottom(230_fx);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (strokeIn && strokeOut && !strokeIn.SameContour(strokeOut)) {
        const CConnectedContour above = ContourOf(strokeOut);
        run.PushRatio(ContourHeight(above), DeltaY(strokeIn, leftTop) + 1024_fx);
        const CImagePoint middle = above.BoundingRect().Center();
        run.PushCount(run.RayCrossings({middle, -90}) + run.RayCrossings({middle, 90}));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The deepest valley from the right of the left side, and how far the top lies inside the left side.
void RuleA3166(CDiffRun& run) {
    PushLeftValley(run);
    run.PushPair(WithoutRaster(WeightsThenDistances));
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

// The deepest valley from the right of the left side, and how much farther the top of a tall hole of the leftmost
// piece lies from its left than from its right.
void RuleA3167(CDiffRun& run) {
    PushLeftValley(run);
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = run.ContourAt(180).LargestChildContourInRect(run.Region(0_fx, 0_fx, 512_fx, 1024_fx));
    if (hole && ContourHeight(hole) > run.Height() * 440_fx && ContourWidth(hole) > run.PenWidth()) {
        const auto topRight = hole.ExtremePixel(-77);
        const auto topLeft = hole.ExtremePixel(-100);
        const CImageRect box = hole.BoundingRect();
        run.PushRatio(FromLeft(box, topLeft) - FromRight(box, topRight), ContourWidth(hole));
    } else {
        run.PushUndefined();
    }
}

// The deepest valley from the left of the upper right side, whether a ray from the upper right towards the lower left
// comes out of its own piece, where the lower right of the right strip lies, and the bay from the right of the top.
void RuleA3169(CDiffRun& run) {
    const auto upperRight = run.Extreme(-55);
    if (const auto rightSide = Between(upperRight, run.Extreme(45)))
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto behind = run.Exit(upperRight, 125))
        run.PushFlag(upperRight.SameContour(behind));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeightsWithoutRaster);
    if (const auto stripLowerRight = run.Extreme(run.Region(768_fx, 0_fx, 1024_fx, 1024_fx), 77)) {
        run.PushRatio(run.FromInkRight(stripLowerRight), run.Width());
        run.PushRatio(DeltaY(stripLowerRight, run.Extreme(15)), run.Height());
    } else {
        run.PushUndefined(2);
    }
    if (const auto top = Between(run.Extreme(-110), run.Extreme(-70)))
        run.PushRatio(top.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The deepest bay of the top's right part when it ends below the middle row and right of the middle column, and where
// the right half's bottom lies against the lower half's right end. For a bold face, a tall piece behind a middle stroke
// met from the right, well left of the right side, is the second reading.
void RuleA3170(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    const auto top = Between(upperLeft, upperRight);
    const auto topRight = top ? Between(top.ExtremePixel(60), upperRight) : CSingleContourPart();
    if (topRight && DeltaY(topRight.ExtremePixel(80), run.Center()) > 0_fx &&
        DeltaX(topRight.ExtremePixel(90), run.Center()) >= 0_fx)
        run.PushRatio(topRight.HullDeviation(Bend::Right, NoThreshold), run.Height());
    else
        run.PushUndefined();
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowerRightEnd = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(lowerRightEnd, rightBottom), run.Height() - 1024_fx);
    run.PushRatio(DeltaY(rightBottom, lowerRightEnd), run.Height() - 1024_fx);
    if (run.IsBold()) {
        const auto strokeIn = run.HitFromRight(512_fx);
        const auto strokeOut = run.ExitFromRight(512_fx);
        // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
        if (strokeIn && strokeOut && DeltaX(strokeOut, run.Center()) > run.PenWidth() &&
            !strokeIn.SameContour(strokeOut) && ContourHeight(ContourOf(strokeOut)) > run.Height() * 512_fx)
            return run.SecondWins();
    }
    run.PushPair(Weights);
}

// How high the lowest left pixel lies above the ink's bottom.
void RuleA3171(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    PushLowLeftHeight(run);
}

// The strokes that a ray from the top crosses at a quarter of the width, and whether the leftmost piece has a hole
// wider than a pixel at the left and how unevenly it lies between the bottom and the top of the left band.
void RuleA3172(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromTop(256_fx)));
    run.PushPair(DistancesThenWeights);
    const auto hole = run.ContourAt(180).LargestChildContourInRect(run.Region(0_fx, 0_fx, 563_fx, 1024_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1024_fx);
    if (hole) {
        const CImageRect leftBand = run.Region(0_fx, 0_fx, 307_fx, 1024_fx);
        const auto bandBottom = run.Extreme(leftBand, 100);
        const auto bandTop = run.Extreme(leftBand, -100);
        const CImageRect box = hole.BoundingRect();
        run.PushRatio(Abs(Pixels(CPlace(bandBottom).Y() - box.bottom) - Pixels(box.top - CPlace(bandTop).Y())),
                      run.Height());
    } else {
        run.PushUndefined();
    }
}

// The deepest valley from the left of the right side, whether a ray from the lower right towards the upper left comes
// out of its own piece, and the strokes that a ray from the bottom crosses at three quarters of the width.
void RuleA3173(CDiffRun& run) {
    const auto lowerRight = run.Extreme(55);
    if (const auto rightSide = Between(run.Extreme(-45), lowerRight))
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto behind = run.Exit(lowerRight, -125))
        run.PushFlag(lowerRight.SameContour(behind));
    else
        run.PushUndefined();
    run.PushCount(run.RayCrossings(run.RayFromBottom(768_fx)));
    run.PushPair(DistancesThenWeights);
}

// How high the lowest left pixel lies above the ink's bottom.
void RuleA3174(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    PushLowLeftHeight(run);
}

// The bays from the right of the left side and from the left of the right side, in widths, and how far in from the
// left the notch from below of the lower left lies.
void RuleA3178(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    if (const auto rightSide = Between(run.Extreme(-30), run.Extreme(30)))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto lowerLeft = Between(run.Extreme(run.Region(0_fx, 0_fx, 665_fx, 1024_fx), 70), run.Extreme(130));
    const auto notch = lowerLeft ? lowerLeft.ConcavityPixel(-100, Bend::Left) : CContourPixel();
    if (notch)
        run.PushRatio(FromLeft(run.ImageRect(), notch), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3155, RuleA3155, 8},
    {3156, DistancesThenWeights},
    {3157, DistancesThenSecondRaster},
    {3158, DistancesThenWeights},
    {3159, RuleA3159, 8},
    {3160, RuleA3160, 14},
    {3161, RuleA3161, 6},
    {3162, DistancesThenSecondRaster},
    {3163, RuleA3163, 12},
    {3164, RuleA3164, 8},
    {3165, RuleA3165, 8},
    {3166, RuleA3166, 7},
    {3167, RuleA3167, 7},
    {3168, OmnifontAndContourDistancesThenWeights},
    {3169, RuleA3169, 10},
    {3170, RuleA3170, 7},
    {3171, RuleA3171, 6},
    {3172, RuleA3172, 10},
    {3173, RuleA3173, 10},
    {3174, RuleA3174, 6},
    {3175, DistancesThenSecondRaster},
    {3176, DistancesThenWeightsWithoutRaster},
    {3177, DistancesThenWeightsWithoutRaster},
    {3178, RuleA3178, 8},
};

extern constexpr CDiffTable RulesA3155To3178 = Rows;

}  // namespace Draveth::Rules
