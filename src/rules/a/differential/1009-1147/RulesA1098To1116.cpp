#include "rules/a/differential/1009-1147/PieceMeasures.h"

namespace Draveth::Rules {

// The holes of the lower right piece, and how far above the bottom the lower left lies.
void RuleA1098(CDiffRun& run) {
    run.PushPair(RasterFirstDistances + Weights);
    run.PushCount(run.ContourAt(50).HoleCountAll());
    const CPlace lowerLeft = run.Extreme(150);
    run.PushRatio(run.FromInkBottom(lowerLeft), run.Height());
}

// A bay in the left side below the upper left, and how far from the left the top left lies.
void RuleA1099(CDiffRun& run) {
    run.PushPair(RasterFirstDistances + Weights);
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 440_fx), 110);
    const auto lowerLeft = run.Extreme(150);
    if (const auto leftSide = Between(lowerLeft, upperLeft))
        run.PushRatio(leftSide.ConcavityDepth(15, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const CPlace topLeft = run.Extreme(-100);
    run.PushRatio(run.FromInkLeft(topLeft), run.Width());
}

// How far the left of the left half lies right of and above the lower left. A tall left piece with three holes, or a
// ray from the left that crosses more than two strokes low down, is the first reading.
void RuleA1100(CDiffRun& run) {
    const auto left = run.Extreme(run.LeftHalf(), 100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const CPlace leftPlace = left;
    const CPlace lowerLeftPlace = lowerLeft;
    run.PushRatio(DeltaX(leftPlace, lowerLeftPlace), run.Width() - 1_px);
    run.PushRatio(DeltaY(lowerLeftPlace, leftPlace), run.Height() - 1_px);
    const auto leftPiece = ContourOf(left);
    if (ContourHeight(leftPiece) > run.Height() * 716_fx && leftPiece.HoleCount(2_px) > 2)
        return run.FirstWins();
    if (run.RayCrossings(run.RayFromLeft(716_fx)) > 4)
        return run.FirstWins();
    run.PushPair(Weights);
}

// The tip of a low stroke at the lower left, how far from the left the lower left lies, the holes of the lower right
// piece, and whether the left side swells far.
void RuleA1101(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lowerTop = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -110);
    const auto leftFoot = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), 50);
    const auto foot = Between(leftFoot, lowerTop);
    if (foot && BoxHeight(foot) < run.Height() * 563_fx)
        run.PushRatio(foot.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const CPlace lowerLeft = run.Extreme(115);
    run.PushRatio(run.FromInkLeft(lowerLeft), run.Width());
    run.PushCount(run.ContourAt(50).HoleCount(1_px));
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushFlag(leftSide.ChordDeviationPos() / run.Width() > 440_fx);
    else
        run.PushUndefined();
}

// The holes of the top piece.
void RuleA1102(CDiffRun& run) {
    run.PushPair(RasterFirstDistances + OmnifontPairScore);
    run.PushCount(run.ContourAt(-90).HoleCountAll());
}

// Whether the classifiers agree; the dents of a right side that bulges left of the middle and runs down steeply.
void RuleA1104(CDiffRun& run) {
    run.PushAgreement();
    const auto upperRight = run.HitFromRight(307_fx);
    const auto lowerRight = run.HitFromRight(716_fx);
    const auto rightSide = Between(upperRight, lowerRight);
    bool isSteepAndInward = false;
    if (rightSide) {
        const CPlace innermost = rightSide.ExtremePixel(180);
        const CPlace middle = run.Center();
        if (DeltaX(innermost, middle) > 0_px) {
            const int direction = rightSide.FittedLine().direction;
            // Never false, `direction != UndefinedDirection`: two rays from the right on one row meet one pixel and
            // give no stretch, so the stretch's ends lie on two rows and its chord sets a direction.
            isSteepAndInward = direction != UndefinedDirection && NormalizeAngle360(direction - 30) <= 70;
        }
    }
    if (isSteepAndInward)
        run.PushRatio(rightSide.HullDeviation(Bend::Right) - 1_px, run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
    if (run.IsBold() || run.IsPrinter())
        run.PushPair(Distances);
}

// The dents of a right side that lies right of the middle, and a notch in the bottom.
void RuleA1105(CDiffRun& run) {
    const auto upperRight = run.HitFromRight(204_fx);
    const auto lowerRight = run.HitFromRight(819_fx);
    if (const auto rightSide = Between(upperRight, lowerRight)) {
        const CPlace innermost = rightSide.ExtremePixel(180);
        const CPlace middle = run.Center();
        if (DeltaX(innermost, middle) > 0_px)
            run.PushRatio(rightSide.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (const auto bottom = Between(run.Extreme(45), run.Extreme(135)))
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// How far apart the upper corners lie, and the bay in the top between them.
void RuleA1106(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const CPlace upperLeftPlace = upperLeft;
    const CPlace upperRightPlace = upperRight;
    run.PushRatio(DeltaX(upperRightPlace, upperLeftPlace), run.Width() - 1_px);
    PushTopBayBetween(run, upperLeft, upperRight);
    run.PushPair(Weights);
}

// How far the lower right lies right of the lower left.
void RuleA1107(CDiffRun& run) {
    run.PushPair(Weights);
    const CPlace lowerRight = run.Extreme(70);
    const CPlace lowerLeft = run.Extreme(110);
    run.PushRatio(DeltaX(lowerRight, lowerLeft), run.Height());
}

// How far apart the upper corners lie; the bay of the left side and its mouth; the notch of the bottom and its mouth.
void RuleA1108(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const CPlace upperRightPlace = upperRight;
    const CPlace upperLeftPlace = upperLeft;
    run.PushRatio(DeltaX(upperRightPlace, upperLeftPlace), run.Width());
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 135);
    if (const auto leftSide = Between(lowerLeft, upperLeft)) {
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.PenWidth());
        run.PushRatio(Pixels(leftSide.MaxConcavityOpening(180)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    if (const auto bottom = Between(lowerRight, lowerLeft)) {
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
        run.PushRatio(Pixels(bottom.MaxConcavityOpening(-90)), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// How far above the bottom the rightmost pixel lies.
void RuleA1109(CDiffRun& run) {
    run.PushPair(Weights);
    const CPlace rightmost = run.Extreme(0);
    run.PushRatio(run.FromInkBottom(rightmost), run.Width());
}

// The width of the top piece's upper hole, whether its largest hole is tall, how far the upper right lies above the
// upper left, and the tip and mouth of the stroke under the top from the lower right.
void RuleA1111(CDiffRun& run) {
    run.PushPair(Weights);
    const auto upper = run.ContourAt(-90);
    const auto upperHole = upper.LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 665_fx));
    if (upperHole && ContourHeight(upperHole) > 1_px)
        run.PushRatio(ContourWidth(upperHole), run.Width());
    else
        run.PushUndefined();
    const auto hole = upper.LargestChildContourInRect(run.ImageRect());
    if (hole && ContourHeight(hole) > 1_px)
        run.PushFlag(ContourHeight(hole) / run.Height() > 440_fx);
    else
        run.PushUndefined();
    const CImageRect upperHalf = run.Region(0_fx, 0_fx, 1024_fx, 512_fx);
    const CPlace upperLeft = run.Extreme(upperHalf, -155);
    const CPlace upperRight = run.Extreme(upperHalf, -21);
    run.PushRatio(DeltaY(upperLeft, upperRight), run.Height());
    const auto underTop = run.ExitFromTop(512_fx);
    const auto stroke = Between(run.Extreme(70), underTop);
    if (stroke && BoxHeight(stroke) > run.Height() * 563_fx) {
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
        run.PushFlag(Pixels(stroke.ConcavityOpening(180, Bend::Right)) / run.PenWidth() > 890_fx);
    } else {
        run.PushUndefined(2);
    }
}

namespace {

/// The dents of a stretch against its height.
void PushDentsPerHeight(CDiffRun& run, const CSingleContourPart& stretch) {
    if (stretch)
        run.PushRatio(stretch.HullDeviation(Bend::Right), BoxHeight(stretch) + 1_px);
    else
        run.PushUndefined();
}

}  // namespace

// Whether the classifiers agree; but in bold, how far the ink's centre lies below the middle, the height of the
// bottom and the dents of the left side; in bold the dents of the two sides; the level of a low flat foot at the
// lower left.
void RuleA1112(CDiffRun& run) {
    run.PushAgreement();
    if (!run.IsBold()) {
        const CPlace inkCentre = run.InkCentre(run.ImageRect());
        const CPlace middle = run.PointAt(512_fx, 512_fx);
        run.PushRatio(DeltaY(inkCentre, middle), run.PenWidth());
        const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
        const auto lowerRight = run.Extreme(run.RightHalf(), 60);
        const auto bottom = Between(lowerRight, lowerLeft);
        if (bottom && bottom.MaxConcavityDepth(-90) < run.Height() * 614_fx)
            run.PushRatio(BoxHeight(bottom), run.Height());
        else
            run.PushUndefined();
        const auto bottomHalfUpperLeft = run.Extreme(run.BottomHalf(), -120);
        const auto leftSide = Between(lowerLeft, bottomHalfUpperLeft);
        if (leftSide && leftSide.MaxConcavityDepth(0) < run.Width() * 409_fx)
            run.PushRatio(leftSide.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    }
    if (run.IsBold()) {
        PushDentsPerHeight(run, Between(run.Extreme(run.TopHalf(), 120), run.Extreme(run.BottomHalf(), 0)));
        const auto topHalfLowRight = run.Extreme(run.TopHalf(), 60);
        const auto bottomHalfLeft = run.Extreme(run.BottomHalf(), 180);
        PushDentsPerHeight(run, Between(bottomHalfLeft, topHalfLowRight));
    }
    run.PushPair(WeightsThenDistances);
    const auto footRight = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), 77);
    const auto footTop = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -170);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    const CPlace footRightPlace = footRight;
    if (run.FromInkLeft(footRightPlace) < run.Width() * 256_fx && run.FromInkTop(footTop) > run.Height() * 563_fx &&
        bottom && BoxHeight(bottom) < run.PenWidth() * 1740_fx)
        run.PushRatio(FromBottom(run.ImageRect(), footTop) + 1_px, run.Height());
    else
        run.PushUndefined();
}

// Whether the bottom has two notches, and the bays of a left side and of a right side that keep to their halves.
void RuleA1113(CDiffRun& run) {
    run.PushPair(Weights);
    if (const auto bottom = Between(run.Extreme(50), run.Extreme(150)))
        run.PushFlag(bottom.ConcavityCount(-90, 1_px, Bend::Left) == 2);
    else
        run.PushUndefined();
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-110))) {
        const CPlace deepest = leftSide.ExtremePixel(0);
        if (run.FromInkLeft(deepest) < run.Width() * 512_fx)
            run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (const auto rightSide = Between(run.Extreme(-50), run.Extreme(50))) {
        const CPlace deepest = rightSide.ExtremePixel(180);
        if (run.FromInkRight(deepest) < run.Width() * 512_fx)
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// The number of pieces, the heights of a separate top left piece and the left piece, how far the top right lies
// right of the top left, the dents between the strokes that rays from both sides meet, and the slant of the top of
// the right half.
void RuleA1114(CDiffRun& run) {
    run.PushCount(run.CountContours(3_px));
    const auto topLeft = run.Extreme(-100);
    const auto left = run.Extreme(run.LeftHalf(), 100);
    if (!topLeft.SameContour(left))
        run.PushRatio(ContourHeight(ContourOf(topLeft)) + 1_px, ContourHeight(ContourOf(left)) + 1_px);
    else
        run.PushUndefined();
    const auto topRight = run.Extreme(-80);
    const CPlace topLeftPlace = topLeft;
    const CPlace topRightPlace = topRight;
    run.PushRatio(DeltaX(topRightPlace, topLeftPlace), run.PenWidth());

    const auto fromLeft = run.HitFromLeft(409_fx);
    const auto fromRight = run.HitFromRight(409_fx);
    const CPlace middle = run.Center();
    const auto isInward = [&] {
        const CPlace leftPlace = fromLeft;
        if (!(DeltaX(middle, leftPlace) > 0_px))
            return false;
        const CPlace rightPlace = fromRight;
        return DeltaX(rightPlace, middle) > 0_px;
    };
    // Never false for the right: the rays from the left and from the right run along one row, so both meet ink or
    // neither.
    if (fromLeft && fromRight && isInward()) {
        if (const auto between = Between(fromLeft, fromRight))
            run.PushRatio(between.HullDeviation(Bend::Right, 1126_fx * 1_px), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const auto right = run.Extreme(run.RightHalf(), 80);
    const auto bottom = Between(right, left);
    if (bottom && BoxHeight(bottom) > run.PenWidth()) {
        const CPlace bottomRight = bottom.ExtremePixel(-80);
        const CPlace bottomLeft = bottom.ExtremePixel(-100);
        run.PushRatio(DeltaX(bottomRight, bottomLeft), run.Width());
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

void PushTopBayBetween(CDiffRun& run, const CContourPixel& left, const CContourPixel& right) {
    if (const auto top = Between(left, right))
        run.PushRatio(top.MaxConcavityDepth(90), run.Height() - 1_px);
    else
        run.PushUndefined();
}

void PushHoleOfTallTopPiece(CDiffRun& run) {
    const auto upper = run.ContourAt(-90);
    if (ContourHeight(upper) > run.Height() * 716_fx) {
        run.PushFlag(upper.HasHoleLargerThan(3_px));
        const auto bottom = Between(upper.ExtremePixel(45), upper.ExtremePixel(135));
        if (bottom && upper.HoleCount(3_px) == 1)
            run.PushRatio(Abs(bottom.MaxConcavityDepth(-90) - run.Height() * 512_fx), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// Whether the classifiers agree; whether a tall top piece has a hole, and how far the notch in its bottom is from
// half the height when it has one hole.
void RuleA1115(CDiffRun& run) {
    run.PushAgreement();
    PushHoleOfTallTopPiece(run);
    run.PushPair(Weights);
    if (run.IsItalic())
        run.PushPair(Distances);
}

// The dents of a left side left of the middle, the slant of a right side right of it, and the angle at the left
// side's middle between its upper and lower parts.
void RuleA1116(CDiffRun& run) {
    const auto upperLeft = run.HitFromLeft(307_fx);
    const auto lowerLeft = run.HitFromLeft(921_fx);
    const CPlace middle = run.Center();
    if (const auto leftSide = Between(lowerLeft, upperLeft)) {
        const CPlace outermost = leftSide.ExtremePixel(0);
        if (DeltaX(middle, outermost) > 0_px)
            run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const auto upperRight = run.HitFromRight(307_fx);
    const auto lowerRight = run.HitFromRight(716_fx);
    const auto isRightOfMiddle = [&](CPlace place) { return DeltaX(place, middle) > 0_px; };
    if (upperRight && lowerRight && upperRight.Point() != lowerRight.Point() && isRightOfMiddle(upperRight) &&
        isRightOfMiddle(lowerRight))
        run.PushCount(Direction(upperRight, lowerRight));
    else
        run.PushUndefined();

    const auto middleLeft = run.HitFromLeft(614_fx);
    const auto isLeftOfMiddle = [&](CPlace place) { return DeltaX(middle, place) > 0_px; };
    // Never false for either difference: a frame in which the ray at 0.9 of the height meets ink is at least five rows
    // tall, so the rows at 0.3, 0.6 and 0.9 differ, and so do the hits on them.
    if (upperLeft && lowerLeft && middleLeft && middleLeft.Point() != upperLeft.Point() &&
        middleLeft.Point() != lowerLeft.Point() && isLeftOfMiddle(upperLeft) && isLeftOfMiddle(lowerLeft) &&
        isLeftOfMiddle(middleLeft)) {
        const int upperDirection = Direction(upperLeft, middleLeft);
        const int lowerDirection = Direction(middleLeft, lowerLeft);
        run.PushAngle(AngleDifference(upperDirection, lowerDirection));
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights + OmnifontDistance);
}

constexpr CDiffSlot Rows[] = {
    {1098, RuleA1098, 9},
    {1099, RuleA1099, 9},
    {1100, RuleA1100, 6},
    {1101, RuleA1101, 8},
    {1102, RuleA1102, 5},
    {1103, WeightsThenDistances},
    {1104, RuleA1104, CFeatureCount(6).But(Font::Bold, 9).But(Font::Printer, 9)},
    {1105, RuleA1105, 9},
    {1106, RuleA1106, 6},
    {1107, RuleA1107, 5},
    {1108, RuleA1108, 9},
    {1109, RuleA1109, 5},
    {1110, Weights},
    {1111, RuleA1111, 9},
    {1112, RuleA1112, CFeatureCount(12).But(Font::Bold, 11)},
    {1113, RuleA1113, 7},
    {1114, RuleA1114, 9},
    {1115, RuleA1115, CFeatureCount(7).But(Font::Italic, 10)},
    {1116, RuleA1116, 8},
};

extern constexpr CDiffTable RulesA1098To1116 = Rows;

}  // namespace Draveth::Rules
