#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How far below the middle row lies the middle of the hole into which a ray up the middle comes out of its first
// stroke; the dents of the top piece when it is tall and nearly convex, and its holes.
void RuleA903(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageLine upTheMiddle = run.RayFromBottom(512_fx);
    const auto entry = run.Hit(upTheMiddle);
    const auto exit = run.Exit(upTheMiddle);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (entry && exit && !entry.SameContour(exit)) {
        const auto lowerPiece = ContourOf(exit);
        run.PushRatio(DeltaY(lowerPiece.OuterRect().Center(), run.Center()), pen);
    } else {
        run.PushUndefined();
    }
    const auto topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) > 716_fx * run.Height() && topPiece.HullDeviation() < 512_fx * run.Width())
        run.PushRatio(topPiece.HullDeviation(), run.Width());
    else
        run.PushUndefined();
    run.PushCount(topPiece.HoleCount(2_px));
    run.PushPair(WeightsThenDistances);
}

// The gap between the lower left and the hole into which a ray up the middle comes out, and the level of the gap;
// whether the ray stays on one contour. A deep bay in the top of that hole is the second reading.
void RuleA904(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageLine upTheMiddle = run.RayFromBottom(512_fx);
    const auto entry = run.Hit(upTheMiddle);
    const auto exit = run.Exit(upTheMiddle);
    const auto upperLeft = run.Extreme(-100);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (entry && exit && !entry.SameContour(exit)) {
        const auto lowerLeft = run.Extreme(run.Region(0_fx, 563_fx, 307_fx, 1024_fx), 150);
        const auto leftSide = Between(lowerLeft, upperLeft);
        const auto piece = Between(exit.Next(1), exit);
        // Never false for piece: the ray came up from the paper below, so an exit on another contour than the entry's
        // lies on a hole's contour, which runs round more than one pixel.
        if (leftSide && piece) {
            const CImageSegment gap = leftSide.DistanceTo(piece);
            run.PushRatio(gap.LengthFixed(), pen);
            run.PushRatio(DeltaY(piece.BoundingRect().Center(), gap.PointAt(512_fx)), pen);
            if (piece.MaxConcavityDepth(90) >= Max(2_px, pen))
                return run.SecondWins();
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (entry && exit)
        run.PushFlag(entry.SameContour(exit));
    else
        run.PushUndefined();
    run.PushPair(CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance} + Weights);
}

// A hole that a ray down the middle comes out into while a ray up the middle comes out into the open, or the other
// way round: one above the middle is the second reading, one below it the first.
void RuleA905(CDiffRun& run) {
    const CImageLine downTheMiddle = run.RayFromTop(512_fx);
    const auto topEntry = run.Hit(downTheMiddle);
    const auto topExit = run.Exit(downTheMiddle);
    const CImageLine upTheMiddle = run.RayFromBottom(512_fx);
    const auto bottomEntry = run.Hit(upTheMiddle);
    const auto bottomExit = run.Exit(upTheMiddle);
    // Never false past the first: a ray that meets ink leaves it, the frame keeping paper round the ink, and the rays
    // down and up the middle run in one column, so both meet ink or neither.
    const bool allFound = topEntry && topExit && bottomEntry && bottomExit;

    if (allFound && !topEntry.SameContour(topExit) && bottomEntry.SameContour(bottomExit)) {
        const CImageRect upperPiece = ContourOf(topExit).OuterRect();
        if (Pixels(upperPiece.Diagonal().Length()) > 3_px && run.Center().Y() > upperPiece.Center().Y())
            return run.SecondWins();
    }
    if (allFound && topEntry.SameContour(topExit) && !bottomEntry.SameContour(bottomExit)) {
        const CImageRect lowerPiece = ContourOf(bottomExit).OuterRect();
        if (Pixels(lowerPiece.Diagonal().Length()) > 3_px && lowerPiece.Center().Y() > run.Center().Y())
            return run.FirstWins();
    }
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// The bays of both sides between top and bottom, and the proportions.
void RuleA906(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto rightSide = Between(top, bottom);
    const auto leftSide = Between(bottom, top);
    // Never false for the left side alone: both sides run between the same two pixels, so each is empty only when the
    // other is.
    if (rightSide && leftSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180) + leftSide.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(Weights);
}

// The holes and dents of the bottom piece, and whether its largest hole is tall.
void RuleA907(CDiffRun& run) {
    run.PushPair(RasterFirstDistances + Weights);
    const auto bottomPiece = run.ContourAt(90);
    run.PushCount(bottomPiece.HoleCount(1_px));
    run.PushRatio(bottomPiece.HullDeviation(), run.Width());
    const auto hole = bottomPiece.LargestChildContourInRect(run.ImageRect());
    if (hole)
        run.PushFlag(ContourHeight(hole) > 665_fx * run.Height());
    else
        run.PushUndefined();
}

// The offsets of the upper left corner from the top's left end; the level of a low top's right end and the width
// of a notch in it; whether the upper left has a tip to the left.
void RuleA909(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CPlace topLeft = run.Extreme(run.TopHalf(), -170);
    const CPlace upperLeft = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(topLeft, upperLeft), run.Height());
    run.PushRatio(DeltaX(upperLeft, topLeft), run.Width());
    run.PushPair(RasterFirstDistances + Weights);

    const CImageLine down = run.RayFromTop(563_fx);
    const auto entry = run.Hit(down);
    const auto exit = run.Exit(down);
    const auto top = Between(entry, exit);
    if (top && BoxHeight(top) < 358_fx * run.Height()) {
        const CImageRect box = top.BoundingRect();
        run.PushRatio(FromTop(box, top.ExtremePixel(-15)), run.Height());
        if (top.ConcavityDepth(90, Bend::Right) > 716_fx * pen) {
            const CPlace notchLeft = top.ExtremePixel(120);
            const CPlace notchRight = top.ExtremePixel(60);
            run.PushRatio(DeltaX(notchRight, notchLeft) + 1_px, pen);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }

    const auto upperBandLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 440_fx), 110);
    const auto upperLeftSide = Between(upperBandLeft, entry);
    if (upperLeftSide && BoxHeight(upperLeftSide) < 512_fx * run.Height())
        run.PushFlag(upperLeftSide.ConcavityDepth(180, Bend::Right) / run.Width() > 102_fx);
    else
        run.PushUndefined();
}

namespace {

/// The right end of the low stroke that a ray down near the middle crosses first: how far its lowest point lies
/// below and right of its highest, the mouth of a notch under it, and its deeper dents.
void PushTopBarEnd(CDiffRun& run, const CFixedNumber pen) {
    const CImageLine down = {run.PointAt(440_fx, 0_fx), 90};
    const auto exit = run.Exit(down);
    const auto entry = run.Hit(down);
    const auto topStretch = Between(entry, exit);
    if (!topStretch || BoxHeight(topStretch) >= 563_fx * run.Height())
        return run.PushUndefined(4);
    const auto rightEnd = Between(topStretch.ExtremePixel(5), exit);
    if (!rightEnd)
        return run.PushUndefined(4);
    const CPlace lowest = rightEnd.ExtremePixel(85);
    const CPlace highest = rightEnd.ExtremePixel(-100);
    run.PushRatio(DeltaY(lowest, highest), pen);
    run.PushRatio(DeltaX(lowest, highest), pen);
    run.PushRatio(Pixels(rightEnd.ConcavityOpening(90, Bend::Right)), run.Width());
    run.PushRatio(rightEnd.HullDeviation(Bend::Right, 890_fx), 1_px);
}

}  // namespace

// The pen in the upper band, the top's slant and its corners, its dents and sag, the level of the upper right, and
// the right end of the top. Below ten pixels there is no score.
void RuleA910(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const CPlace upperLeftPlace = upperLeft;
    const CPlace upperRightPlace = upperRight;

    const CImageRect upperBand = CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(204_fx));
    run.PushRatio(run.PenWidthInRect(upperBand), pen);
    run.PushRatio(DeltaY(upperLeftPlace, upperRightPlace), pen);

    const CPlace leftTop = run.Extreme(run.LeftHalf(), -110);
    const CPlace rightTop = run.Extreme(run.RightHalf(), -70);
    const CPlace topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width() - 1_px);
    run.PushRatio(DeltaY(topRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width() - 1_px);

    if (const auto top = Between(upperLeft, upperRight)) {
        run.PushRatio(top.HullDeviation(Bend::Right), pen);
        run.PushRatio(top.ChordDeviationNeg(), pen);
        run.PushRatio(top.ChordDeviationPos(), pen);
    } else {
        run.PushUndefined(3);
    }

    const CImageRect quarterBand = CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(256_fx));
    const CPlace lowestInBand = run.Extreme(quarterBand, 70);
    const CPlace highest = run.Extreme(-90);
    run.PushRatio(DeltaY(lowestInBand, highest), pen);
    run.PushPair(WeightsThenDistances);
    PushTopBarEnd(run, pen);
}

// A bay in the left side between the upper corners when the top piece has a hole in the upper band.
void RuleA911(CDiffRun& run) {
    run.PushPair(Weights);
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 665_fx));
    const auto rightSide = Between(run.Extreme(-50), run.Extreme(50));
    if (rightSide && hole && ContourHeight(hole) > 1_px)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

namespace {

/// Where an upper hole lies in its contour and how near the right side comes to it, and the level of the upper right
/// end of the right side's bay.
void PushUpperHole(CDiffRun& run, const CFixedNumber pen) {
    const auto hole = run.ContourAt(-110).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 563_fx));
    const auto rightSide = Between(run.Extreme(-35), run.Extreme(35));
    if (!rightSide || !hole || ContourHeight(hole) <= 1_px || ContourWidth(hole) <= 2_px)
        return run.PushUndefined(4);

    const CImageRect box = hole.BoundingRect();
    run.PushRatio(FromRight(box, hole.ExtremePixel(70)), run.Width());
    run.PushRatio(FromBottom(box, hole.ExtremePixel(15)), run.Width());
    const CImageSegment gap = rightSide.DistanceToContourOf(hole);
    // Never false for either end: the nearest pair starts as the first pixels of the side and of the hole's contour,
    // and is only ever replaced by other pixels of theirs.
    if (gap.start.IsDefined() && gap.end.IsDefined())
        run.PushFlag(gap.LengthFixed() / pen < 307_fx);
    else
        run.PushUndefined();
    const auto upperRight = Between(run.Extreme(-77), rightSide.ConcavityPixel(180, Bend::Left));
    if (upperRight) {
        const CImageRect upperBox = upperRight.BoundingRect();
        run.PushRatio(FromTop(upperBox, upperRight.ExtremePixel(15)), Height(upperBox));
    } else {
        run.PushUndefined();
    }
}

}  // namespace

// Whether a ray from the upper left stays on one piece, the bottom's reach below the lower left, and an upper hole.
// A ray that crosses one stroke into a piece with at most one hole is the first reading.
void RuleA912(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto bottomPiece = run.ContourAt(90);
    const CImageLine across = run.RayFromLeft(256_fx);
    const auto entry = run.Hit(across);
    const auto exit = run.Exit(across);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (entry && exit) {
        if (run.RayCrossings(across) == 2 && bottomPiece.HoleCountAll() < 2)
            return run.FirstWins();
        run.PushFlag(entry.SameContour(exit));
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaY(run.Extreme(90), run.Extreme(170)), run.Height());
    run.PushPair(Weights);
    PushUpperHole(run, pen);
}

// The bays of the stretch from where a ray from the upper left leaves the ink to the lower right, and how far the
// lower right lies left of the right side's bottom.
void RuleA914(CDiffRun& run) {
    const auto exit = run.ExitFromLeft(256_fx);
    const auto stretch = Between(exit, run.Extreme(60));
    if (stretch)
        run.PushRatio(stretch.MaxConcavityDepth(180) - stretch.MaxConcavityDepth(-90), run.Width());
    else
        run.PushUndefined();
    const CPlace rightLow = run.Extreme(run.RightHalf(), 80);
    const CPlace lowRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(lowRight, rightLow), run.Width());
    run.PushPair(DistancesThenWeights);
}

// A bay in the right side of the middle band.
void RuleA915(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect band = CImageRect::FromPoints(rect.LeftSide().PointAt(204_fx), rect.RightSide().PointAt(819_fx));
    const auto rightSide = Between(run.Extreme(band, -45), run.Extreme(band, 45));
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {903, RuleA903, 10}, {904, RuleA904, 10}, {905, RuleA905, 4, Sight::Blind},
    {906, RuleA906, 6},  {907, RuleA907, 10}, {908, RasterFirstDistances + Weights},
    {909, RuleA909, 12}, {910, RuleA910, 20}, {911, RuleA911, 5},
    {912, RuleA912, 10}, {913, Weights},      {914, RuleA914, 9},
    {915, RuleA915, 5},
};

extern constexpr CDiffTable RulesA0903To0915 = Rows;

}  // namespace Draveth::Rules
