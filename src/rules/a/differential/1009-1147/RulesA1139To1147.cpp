#include "rules/a/differential/1009-1147/PieceMeasures.h"

namespace Draveth::Rules {

namespace {

/// The bay of a right side in pens, and how far the side sags from its chord against its height.
void PushRightSideBay(CDiffRun& run, const CSingleContourPart& rightSide) {
    if (!rightSide)
        return run.PushUndefined(2);
    run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    run.PushRatio(rightSide.ChordDeviationPos(), BoxHeight(rightSide) + 1_px);
}

/// The holes of the contour through a pixel when it is tall.
void PushHolesIfTallerThanMost(CDiffRun& run, const CConnectedContour& contour) {
    if (ContourHeight(contour) > 716_fx * run.Height())
        run.PushCount(contour.HoleCount(3_px));
    else
        run.PushUndefined();
}

}  // namespace

// How far from the left the left end of a tall top left lies.
void RuleA1139(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontWeight, RasterWeight, RasterDistance, OmnifontDistance});
    const auto topLeft = Between(run.Extreme(-100), run.Extreme(-70));
    if (topLeft && BoxHeight(topLeft) > 307_fx * run.Height()) {
        const CPlace leftEnd = topLeft.ExtremePixel(100);
        run.PushRatio(run.FromInkLeft(leftEnd), run.Width());
    } else {
        run.PushUndefined();
    }
}

// The bay and sag of the right side between the halves.
void RuleA1140(CDiffRun& run) {
    PushRightSideBay(run, Between(run.Extreme(run.TopHalf(), -60), run.Extreme(run.BottomHalf(), 60)));
    run.PushPair(Weights);
}

// The bay and sag of the right side, and how far below the middle its lower end lies.
void RuleA1141(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    PushRightSideBay(run, Between(upperRight, lowerRight));
    const CPlace lowerRightPlace = lowerRight;
    run.PushRatio(DeltaY(lowerRightPlace, run.Center()), run.Height());
    run.PushPair(RasterFirstDistances + Weights);
}

// The dents of the bottom from the lower right to the lower left, where none is the first reading, and the bay of the
// right side above it.
void RuleA1142(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto lowerRight =
        run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(614_fx), rect.BottomRight()), -85);
    const auto leftEnd = run.Extreme(run.LeftHalf(), 10);
    if (const auto bottom = Between(lowerRight, leftEnd)) {
        const CFixedNumber dents = bottom.HullDeviation(Bend::Right);
        if (dents == 0_fx)
            return run.FirstWins();
        run.PushRatio(dents, run.Width());
    } else {
        run.PushUndefined();
    }
    if (const auto rightSide = Between(run.Extreme(-45), lowerRight))
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

namespace {

/// The lower part of a right side with a shallow bay: its dents and the tip of its notch from above. A clearly dented
/// lower part well right of the upper right is the second reading but in printer and typewriter type. Whether it
/// settled the pair.
bool SettleByLowerRightSide(CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight) {
    const auto rightSide = Between(upperRight, lowerRight);
    if (!(rightSide && rightSide.ConcavityDepth(180, Bend::Left) < 512_fx * run.Width())) {
        run.PushUndefined(2);
        return false;
    }
    const auto bay = rightSide.ConcavityPixel(180, Bend::Left);
    if (!bay) {
        run.PushUndefined(2);
        return false;
    }
    const auto lowerPart = Between(bay, lowerRight);
    // Never true: a bay's deepest pixel lies between the ends of its stretch, so the part from it to the end is there.
    if (!lowerPart) {
        run.PushUndefined(2);
        return false;
    }
    if (!run.IsPrinter() && !run.IsTypewriter() && DeltaX(lowerRight, upperRight) >= 3_px &&
        lowerPart.ConcavityDepth(-90, Bend::Right) > 0_fx && lowerPart.HullDeviation(Bend::Right) > 1536_fx * 1_px) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(lowerPart.HullDeviation(Bend::Right), run.PenWidth());
    run.PushRatio(lowerPart.ConcavityDepth(-90, Bend::Right), run.PenWidth());
    return false;
}

}  // namespace

// The lower part of the right side; the corners of the lower right quarter; the right side below the corner, where a
// slightly dented one over a single stroke is the second reading; the gap between the pieces that a ray from the left
// meets low down, where a closed corner is the second reading; the bay of a ray from the right low down; the mouth of
// the bottom; the distance of a wide lower hole from the right.
void RuleA1143(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    if (SettleByLowerRightSide(run, upperRight, lowerRight))
        return;
    const auto lowEntry = run.HitFromLeft(768_fx);
    const auto lowExit = run.ExitFromLeft(768_fx);

    const CImageRect rect = run.ImageRect();
    const auto corner = run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(614_fx), rect.BottomRight()), 85);
    const CPlace cornerPlace = corner;
    run.PushRatio(FromRight(rect, cornerPlace), run.Width());
    const CPlace bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(cornerPlace, bottomRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(bottomRight, cornerPlace), run.Width() - 1_px);
    const CPlace topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(bottomRight, topRight), run.Width() - 1_px);

    const auto bottomHalfRight = run.Extreme(run.BottomHalf(), -85);
    const auto belowCorner = Between(bottomHalfRight, corner);
    const CFixedNumber shallow = Max(2_px, run.PenWidth());
    if (belowCorner) {
        if (!run.IsItalic() && !run.IsPrinter() && belowCorner.ConcavityDepth(180, Bend::Left) < shallow &&
            belowCorner.HullDeviation(Bend::Right) > run.PenWidth() * 512_fx &&
            // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
            belowCorner.HullDeviation(Bend::Right) < run.PenWidth() * 1536_fx && lowEntry && lowExit &&
            lowEntry.SameContour(lowExit))
            return run.SecondWins();
        run.PushRatio(belowCorner.MaxConcavityDepth(-90), run.PenWidth());
        run.PushRatio(belowCorner.HullDeviation(Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }

    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (lowEntry && lowExit && !lowEntry.SameContour(lowExit)) {
        const auto outer = ContourOf(lowEntry);
        const auto inner = ContourOf(lowExit);
        const CFixedNumber gap = outer.DistanceToWholeContour(inner).LengthFixed();
        if (ContourHeight(inner) > run.Height() * 204_fx)
            run.PushRatio(gap, run.PenWidth());
        else
            run.PushUndefined();
        if (ContourHeight(inner) > run.Height() * 204_fx && belowCorner &&
            belowCorner.HullDeviation(Bend::Right) > 1_px && belowCorner.ConcavityDepth(180, Bend::Left) < shallow &&
            gap <= 1_px && DeltaX(bottomRight, topRight) >= 1_px && DeltaX(bottomRight, cornerPlace) <= 1_px &&
            DeltaY(cornerPlace, bottomRight) <= 1_px)
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }

    const auto rightEntry = run.HitFromRight(768_fx);
    const auto rightExit = run.ExitFromRight(768_fx);
    const auto stroke = Between(rightEntry, rightExit);
    const auto isLevelAtEntry = [&] {
        const CPlace entryPlace = rightEntry;
        const CPlace strokeTop = stroke.ExtremePixel(-90);
        return DeltaY(entryPlace, strokeTop) == 0_px;
    };
    if (stroke && isLevelAtEntry()) {
        run.PushRatio(stroke.MaxConcavityDepth(180), run.Width());
        run.PushRatio(Pixels(stroke.MaxConcavityOpening(180)), run.Width());
    } else {
        run.PushUndefined(2);
    }

    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (lowEntry && lowExit && lowEntry.SameContour(lowExit)) {
        if (const auto bottom = Between(corner, run.Extreme(run.LeftHalf(), 120)))
            run.PushRatio(Pixels(bottom.MaxConcavityOpening(-90)), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);

    const auto hole = ContourOf(upperRight).LargestChildContourInRect(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx));
    if (hole && ContourWidth(hole) > run.Width() * 153_fx)
        run.PushRatio(Pixels(rect.right - 1 - hole.BoundingRect().right), run.PenWidth());
    else
        run.PushUndefined();
}

// The holes of a tall left piece, the dents of the left side between rays, the offsets of the corners of the left,
// upper right and lower left, and the level of the lower left of a low hole.
void RuleA1144(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeft = run.Extreme(run.TopHalf(), -175);
    const auto piece = ContourOf(leftTop);
    PushHolesIfTallerThanMost(run, piece);
    const auto higherLeft = run.HitFromLeft(276_fx);
    const auto lowerLeft = run.HitFromLeft(727_fx);
    if (const auto leftSide = Between(lowerLeft, higherLeft))
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    const CPlace leftTopPlace = leftTop;
    const CPlace upperLeftPlace = upperLeft;
    run.PushRatio(DeltaX(leftTopPlace, upperLeftPlace), run.Width() - 1_px);
    run.PushRatio(DeltaY(upperLeftPlace, leftTopPlace), run.Width() - 1_px);
    const CPlace rightTop = run.Extreme(run.RightHalf(), -70);
    const CPlace topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width() - 1_px);
    run.PushRatio(DeltaY(topRight, rightTop), run.Width() - 1_px);
    const CPlace leftBottom = run.Extreme(run.LeftHalf(), 100);
    const CPlace bottomLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaX(leftBottom, bottomLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(leftBottom, bottomLeft), run.Width() - 1_px);
    run.PushPair(RasterFirstDistances + Weights);
    const auto hole = piece.LargestChildContourInRect(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > 2_px && ContourWidth(hole) > 1_px) {
        const CPlace holeLowerLeft = hole.ExtremePixel(155);
        run.PushRatio(FromBottom(hole.BoundingRect(), holeLowerLeft), ContourHeight(hole));
    } else {
        run.PushUndefined();
    }
}

// Two holes in the lower piece are the first reading; else their number, the dents of the lower left, and the bay of
// the right side between rays.
void RuleA1145(CDiffRun& run) {
    const auto lowerTop = run.Extreme(run.BottomHalf(), -100);
    const int holes = ContourOf(lowerTop).HoleCount(3_px);
    if (holes == 2)
        return run.FirstWins();
    run.PushCount(holes);
    if (const auto lowerLeft = Between(run.Extreme(run.LeftHalf(), 10), lowerTop))
        run.PushRatio(lowerLeft.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto rightSide = Between(run.HitFromRight(337_fx), run.HitFromRight(614_fx)))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The holes of a tall lower piece, the dents of its bottom and left side and the bay of the right side, and how far
// the piece that a ray down the middle comes out onto lies from it.
void RuleA1147(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.BottomHalf(), -80);
    const auto leftEnd = run.Extreme(run.LeftHalf(), 10);
    const auto piece = ContourOf(lowerRight);
    PushHolesIfTallerThanMost(run, piece);
    if (const auto bottom = Between(lowerRight, leftEnd))
        run.PushRatio(bottom.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto rightSide = Between(run.Extreme(run.RightHalf(), -45), run.Extreme(run.RightHalf(), 45)))
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto leftSide = Between(run.Extreme(run.LeftHalf(), 135), run.Extreme(run.LeftHalf(), -135)))
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto exit = run.ExitFromTop(512_fx);
    if (exit && !lowerRight.SameContour(exit)) {
        const auto other = ContourOf(exit);
        const CPlace nearerLeft = piece.DistanceToWholeContour(other).LeftEnd();
        const CPlace otherMiddle = other.OuterRect().Center();
        run.PushRatio(DeltaX(otherMiddle, nearerLeft), run.PenWidth());
        run.PushRatio(piece.DistanceToWholeContour(other).LengthFixed(), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights + RasterFirstDistances);
}

constexpr CDiffSlot Rows[] = {
    {1139, RuleA1139, 6},  {1140, RuleA1140, 6},  {1141, RuleA1141, 10}, {1142, RuleA1142, 6},
    {1143, RuleA1143, 20}, {1144, RuleA1144, 16}, {1145, RuleA1145, 7},  {1146, Weights + RasterFirstDistances},
    {1147, RuleA1147, 13},
};

extern constexpr CDiffTable RulesA1139To1147 = Rows;

}  // namespace Draveth::Rules
