#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The dents of the upper right.
void RuleA931(CDiffRun& run) {
    const auto upperRight = Between(run.Extreme(run.TopHalf(), 100), run.Extreme(run.RightHalf(), -60));
    if (upperRight)
        run.PushRatio(upperRight.HullDeviation(Bend::Right), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// A slanted bay in the upper left.
void RuleA932(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto left = run.Extreme(180);
    if (const auto upperLeft = Between(left, top))
        run.PushRatio(upperLeft.ConcavityDepth(30, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The number of tips in a wide right side.
void RuleA933(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushUndefined();
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 358_fx), -10);
    const auto lowerRight = run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), 10);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide && BoxWidth(rightSide) > 440_fx * run.Width())
        run.PushCount(rightSide.ConcavityCount(0, run.PenWidth(), Bend::Right));
    else
        run.PushUndefined();
}

namespace {

/// The bays of both sides of the stroke that a ray from the lower left crosses, when they lie level.
void PushWaistBays(CDiffRun& run, const CFixedNumber pen) {
    const CImageLine across = run.RayFromLeft(614_fx);
    const auto entry = run.Hit(across);
    const auto exit = run.Exit(across);
    const auto stroke = Between(exit, entry);
    if (!stroke)
        return run.PushUndefined();
    const auto rightBay = stroke.ConcavityPixel(0, Bend::Left);
    const auto leftBay = stroke.ConcavityPixel(180, Bend::Left);
    bool isLevel = true;
    if (rightBay && leftBay) {
        const CPlace rightBayPlace = rightBay;
        const CPlace leftBayPlace = leftBay;
        isLevel = Abs(DeltaY(leftBayPlace, rightBayPlace)) < 768_fx * pen;
    }
    if (isLevel)
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Left) + stroke.ConcavityDepth(0, Bend::Left), pen);
    else
        run.PushUndefined();
}

/// How far the right side strays on both sides of its fitted line, in its height, when the lower right corner lies
/// less than a pen right of the lower left. Such an image deserves a look.
void PushRightSideSpread(CDiffRun& run, const CFixedNumber pen) {
    const auto rightSide = Between(run.Extreme(-43), run.Extreme(70));
    bool isSelected = false;
    if (rightSide) {
        const CPlace lowerLeft = run.Extreme(100);
        const CPlace lowerRight = run.Extreme(77);
        isSelected = DeltaX(lowerRight, lowerLeft) < pen;
    }
    if (!isSelected)
        return run.PushUndefined();
    run.MarkSelected();
    const CImageLine axis = rightSide.FittedLine();
    const auto outside = rightSide.ExtremePixel(NormalizeAngle(axis.direction + 90));
    const auto inside = rightSide.ExtremePixel(NormalizeAngle(axis.direction - 90));
    const CFixedNumber spread = Abs(axis.DistanceToPoint(CPlace(inside))) + Abs(axis.DistanceToPoint(CPlace(outside)));
    run.PushRatio(spread, BoxHeight(rightSide));
}

/// The dents of the lower left, in its length, when a ray from the upper right leaves the ink right of the middle.
void PushLowerLeftDents(CDiffRun& run) {
    const auto exit = run.ExitFromRight(307_fx);
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), 165);
    const auto stretch = Between(lowerLeft, exit);
    if (stretch && run.FromInkLeft(exit) > 512_fx * run.Width())
        run.PushRatio(stretch.HullDeviation(Bend::Left), Pixels(stretch.Length()));
    else
        run.PushUndefined();
}

}  // namespace

// One piece or two and their heights, the bays of a stroke in the lower half, the corners' offsets, the sag of the
// top and of the upper right, the reach of the upper right corner, and the spread of the right side.
void RuleA934(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const int pieces = run.CountContours(1_px);
    const auto isOnePiece = [&] { return top.SameContour(bottom); };

    if (pieces > 2)
        run.PushUndefined();
    else
        run.PushFlag(isOnePiece());
    if (!isOnePiece() && pieces == 2)
        run.PushRatio(ContourHeight(ContourOf(bottom)), ContourHeight(ContourOf(top)));
    else
        run.PushUndefined();
    if (isOnePiece())
        PushWaistBays(run, pen);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(70)), run.Width());

    const auto topStretch = Between(run.Extreme(run.LeftHalf(), -135), run.Extreme(run.RightHalf(), -45));
    if (topStretch)
        run.PushRatio(topStretch.ChordDeviationNeg(), BoxWidth(topStretch) + 1_px);
    else
        run.PushUndefined();

    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const CPlace upperRightPlace = upperRight;
    const CPlace topRightPlace = topRight;
    run.PushRatio(DeltaX(topRightPlace, upperRightPlace), run.Width());
    run.PushRatio(DeltaY(topRightPlace, upperRightPlace), run.Height());

    const auto topRightPiece = ContourOf(topRight);
    if (ContourHeight(topRightPiece) > 512_fx * run.Height()) {
        const auto rightSide = Between(topRight, topRightPiece.ExtremePixel(80));
        if (rightSide)
            run.PushRatio(rightSide.ChordDeviationPos(), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto upperRightPiece = run.ContourAt(-45);
    run.PushRatio(upperRightPiece.DistanceToPoint(run.PointAt(1024_fx, 0_fx)), pen);
    run.PushPair(Weights + CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance});

    PushRightSideSpread(run, pen);
    PushLowerLeftDents(run);
    const CPlace lowerLeft = run.Extreme(100);
    const CPlace lowerRight = run.Extreme(77);
    run.PushRatio(DeltaX(lowerRight, lowerLeft), pen);
}

// The insets of the lower right corner and of the bottom's left end.
void RuleA935(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(100)), run.Width());
}

// A slanted bay between the upper right and the right side below it. A right side that leans out no further below
// is the first reading.
void RuleA936(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), 0);
    const auto lowerRight = run.HitFromRight(716_fx);
    if (lowerRight && upperRight.SameContour(lowerRight)) {
        const CPlace upperRightPlace = upperRight;
        const CPlace lowerRightPlace = lowerRight;
        if (DeltaX(upperRightPlace, lowerRightPlace) <= 0_fx)
            return run.FirstWins();
        if (const auto rightSide = Between(upperRight, lowerRight))
            run.PushRatio(rightSide.MaxConcavityDepth(-135), run.Width());
        else
            // Not reached: the two pixels lie apart on one contour, so the part between them is there.
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The sag of the lower left.
void RuleA937(CDiffRun& run) {
    run.PushPair(Weights);
    if (const auto lowerLeft = Between(run.Extreme(100), run.Extreme(-170)))
        run.PushRatio(lowerLeft.ChordDeviationPos(), run.Width());
    else
        run.PushUndefined();
}

// The level of a bay in the left side, a notch in the top, and whether there is an upper hole.
void RuleA938(CDiffRun& run) {
    run.PushPair(Weights);
    const auto leftSide = Between(run.Extreme(130), run.Extreme(-150));
    const auto bay = leftSide ? leftSide.ConcavityPixel(-10, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(run.FromInkTop(bay), run.Height());
    else
        run.PushUndefined();
    if (const auto top = Between(run.Extreme(-110), run.Extreme(-70)))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 665_fx));
    run.PushFlag(hole && ContourHeight(hole) > 2_px);
}

// The inset of the lower left corner, and how far the lower right lies from it.
void RuleA939(CDiffRun& run) {
    run.PushPair(ScoreDistancesWeights);
    const CPlace lowerLeft = run.Extreme(110);
    run.PushRatio(run.FromInkLeft(lowerLeft), run.Width());
    const CPlace lowerRight = run.Extreme(70);
    run.PushRatio(DeltaX(lowerRight, lowerLeft), run.PenWidth());
}

// A slanted bay in the left side, and the width of the lower band's foot.
void RuleA940(CDiffRun& run) {
    run.PushPair(ScoreDistancesWeights);
    if (const auto leftSide = Between(run.Extreme(130), run.Extreme(-150)))
        run.PushRatio(leftSide.ConcavityDepth(43, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const CImageRect lowerBand = run.Region(0_fx, 716_fx, 1024_fx, 1024_fx);
    const CPlace footLeft = run.Extreme(lowerBand, 165);
    const CPlace footRight = run.Extreme(lowerBand, 55);
    run.PushRatio(DeltaX(footRight, footLeft), run.Width());
}

// A bay in the left side.
void RuleA941(CDiffRun& run) {
    run.PushPair(WeightDifferences + OmnifontPairScore + Distances);
    if (const auto leftSide = Between(run.Extreme(110), run.Extreme(-110)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// A notch in the top or else the holes, and how high the left side's rightmost point lies.
void RuleA942(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const int holes = ContourOf(upperLeft).HoleCount(0_fx);
    if (const auto top = Between(upperLeft, upperRight)) {
        if (holes == 0)
            run.PushRatio(top.MaxConcavityDepth(90), run.Height() - 1_px);
        else
            run.PushUndefined();
        if (top.MaxConcavityDepth(90) > 1_px)
            run.PushUndefined();
        else
            run.PushCount(holes);
    } else {
        run.PushUndefined(2);
    }
    if (const auto leftSide = Between(bottomLeft, upperLeft)) {
        const CPlace rightmost = leftSide.ExtremePixel(-10);
        run.PushRatio(DeltaY(run.Center(), rightmost), run.Height() - 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The width of the top, the proportions, the pen, and the dents of the top piece.
void RuleA943(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topRight = run.Extreme(-80);
    const auto topLeft = run.Extreme(-100);
    run.PushRatio(DeltaX(topRight, topLeft), pen);
    run.PushRatio(run.Width(), run.Height());
    run.PushRatio(pen, run.Width());
    run.PushRatio(ContourOf(topRight).HullDeviation(), pen);
    run.PushPair(Weights);
}

// The levels of the upper band's leftmost and rightmost tops, and the inset of the lower left corner.
void RuleA944(CDiffRun& run) {
    run.PushPair(Weights);
    const CImageRect upperPart = run.Region(0_fx, 0_fx, 1024_fx, 665_fx);
    run.PushRatio(run.FromInkTop(run.Extreme(upperPart, -15)), run.Height());
    run.PushRatio(run.FromInkTop(run.Extreme(upperPart, 15)), run.Height());
    run.PushRatio(run.FromInkRight(run.Extreme(130)), run.Width());
}

// The level of the upper left corner.
void RuleA945(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkTop(run.Extreme(-165)), run.Height());
}

// The level of the top's right end and the inset of the upper right corner, in pens.
void RuleA946(CDiffRun& run) {
    run.PushPair(RasterFirstDistances + Weights);
    run.PushRatio(run.FromInkTop(run.Extreme(-15)), run.PenWidth());
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.PenWidth());
}

constexpr CDiffSlot Rows[] = {
    {931, RuleA931, 5}, {932, RuleA932, 5}, {933, RuleA933, 6}, {934, RuleA934, 19},
    {935, RuleA935, 6}, {936, RuleA936, 5}, {937, RuleA937, 5}, {938, RuleA938, 7},
    {939, RuleA939, 9}, {940, RuleA940, 9}, {941, RuleA941, 8}, {942, RuleA942, 7},
    {943, RuleA943, 8}, {944, RuleA944, 7}, {945, RuleA945, 5}, {946, RuleA946, 9},
};

extern constexpr CDiffTable RulesA0931To0946 = Rows;

}  // namespace Draveth::Rules
