#include "rules/kit/DiffRun.h"
#include "rules/shared/HolesAndUpperStretch.h"

namespace Draveth::Rules {

DiffRule RuleA1132, RuleA1134, RuleA1137;

// The tip of the inner right edge that a short stretch between two rays from the right shows, against the pen; a long
// tip is the first reading.
void RuleB392(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerExit = run.ExitFromRight(819_fx);
    const auto upperExit = run.ExitFromRight(358_fx);
    const auto innerEdge = Between(lowerExit, upperExit);
    if (innerEdge && Pixels(innerEdge.Length()) < run.Height()) {
        const int across = NormalizeAngle(Direction(lowerExit, upperExit) - 90);
        run.PushRatio(innerEdge.ConcavityDepth(across, Bend::Right), run.PenWidth());
        if (innerEdge.ConcavityDepth(across, Bend::Right) > run.PenWidth() * 1331_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
}

// The holes of a large upper right piece; the dents and sag of a right side with no deep bay; the dents of the piece
// that a ray up and left from the lower right comes out into, when the piece has one large hole; each reading's
// weights; how far the upper right piece lies from the upper right corner.
void RuleB396(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto piece = ContourOf(upperRight);
    if (ContourHeight(piece) > run.Height() * 716_fx && ContourWidth(piece) > run.Width() * 716_fx)
        run.PushCount(piece.HoleCount(3_px));
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide && rightSide.MaxConcavityDepth(180) < run.Width() * 512_fx) {
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width());
        run.PushRatio(rightSide.ChordDeviationPos(), BoxHeight(rightSide) + 1_px);
    } else {
        run.PushUndefined(2);
    }
    const auto beyond = run.Exit(CPlace(lowerRight), -135);
    if (lowerRight.SameContour(beyond))
        run.PushUndefined();
    else if (piece.HoleCount(run.Height() * 512_fx) == 1)
        run.PushRatio(ContourOf(beyond).HullDeviation(), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Distances + OmnifontPairScore +
                 CPairBlock{FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight, SecondRasterWeight,
                            FirstContourWeight, SecondContourWeight});
    run.PushRatio(run.ContourAt(-45).DistanceToPoint(run.PointAt(1024_fx, 0_fx)), run.Width());
}

// In pens of the right half: the bay of the right half's side, the holes of its piece and the dents of the upper
// side down to its upper hole, and how the lower and the upper right corners lie. Square corners round a deep bay in
// a piece with two holes are the first reading. Then the dents of its upper hole.
void RuleB397(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto rightSide = Between(upperRight, lowerRight);
    const CFixedNumber pen = run.PenWidthInRect(run.RightHalf());
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), pen);
    else
        run.PushUndefined();
    const auto piece = ContourOf(upperRight);
    const int holes = PushHolesAndUpperStretchDents(run, piece, upperRight, rightSide);
    const CPlace lowerCorner = run.Extreme(run.RightHalf(), 80);
    const CPlace lowerEnd = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(lowerCorner, lowerEnd), pen);
    run.PushRatio(DeltaX(lowerEnd, lowerCorner), pen);
    const CPlace upperCorner = run.Extreme(run.RightHalf(), -80);
    const CPlace upperEnd = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(upperEnd, upperCorner), pen);
    run.PushRatio(DeltaX(upperEnd, upperCorner), pen);
    const CFixedNumber cornerSize = Max(4_px, pen * 512_fx);
    if (DeltaY(lowerCorner, lowerEnd) >= cornerSize && DeltaX(lowerEnd, lowerCorner) >= cornerSize &&
        DeltaY(upperEnd, upperCorner) >= cornerSize && DeltaX(upperEnd, upperCorner) >= cornerSize && holes == 2 &&
        rightSide && rightSide.ConcavityDepth(180, Bend::Left) >= Max(2_px, pen * 512_fx))
        return run.FirstWins();
    if (holes == 2) {
        if (const auto upperHole = piece.LargestChildContourInRect(piece.BoundingRect().TopHalf()))
            run.PushRatio(upperHole.HullDeviation(), ContourWidth(upperHole));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights + RasterFirstDistances);
}

// The holes of a wide upper right piece; the sag of the right side between two rays; the tip of the inner edge behind
// it when its lowest pixel ends it; how the right corners lie against the ends of the top and the bottom, in pens; and
// how much deeper the right side lies than the top and the bottom reach.
void RuleB399(CDiffRun& run) {
    const auto upperCorner = run.Extreme(run.RightHalf(), -80);
    const auto piece = ContourOf(upperCorner);
    if (ContourWidth(piece) > run.Width() * 819_fx)
        run.PushCount(piece.HoleCount(3_px));
    else
        run.PushUndefined();
    const auto lowerCorner = run.Extreme(run.RightHalf(), 80);
    const auto upperHit = run.HitFromRight(256_fx);
    const auto lowerHit = run.HitFromRight(768_fx);
    if (const auto rightSide = Between(upperHit, lowerHit))
        run.PushRatio(rightSide.ChordDeviationPos(), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperExit = run.ExitFromRight(256_fx);
    const auto lowerExit = run.ExitFromRight(768_fx);
    const auto innerEdge = Between(lowerExit, upperExit);
    if (innerEdge && CPlace(innerEdge.ExtremePixel(90)).Y() == CPlace(lowerExit).Y())
        run.PushRatio(innerEdge.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    const CPlace topEnd = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topEnd, upperCorner), run.PenWidth());
    run.PushRatio(DeltaY(topEnd, upperCorner), run.PenWidth());
    const CPlace bottomEnd = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(bottomEnd, lowerCorner), run.PenWidth());
    run.PushRatio(DeltaY(lowerCorner, bottomEnd), run.PenWidth());

    const CPlace topLeft = run.Extreme(run.LeftHalf(), -100);
    const CPlace topRight = run.Extreme(run.TopHalf(), 100);
    const CPlace middle = run.Center();
    if (upperHit && DeltaX(upperHit, middle) > 0_fx)
        run.PushRatio(DeltaX(upperCorner, upperHit) - DeltaX(topRight, topLeft), run.PenWidth());
    else
        run.PushUndefined();
    const CPlace bottomLeft = run.Extreme(run.LeftHalf(), 100);
    const CPlace bottomRight = run.Extreme(run.BottomHalf(), -100);
    if (lowerHit && DeltaX(lowerHit, middle) > 0_fx)
        run.PushRatio(DeltaX(lowerCorner, lowerHit) - DeltaX(bottomRight, bottomLeft), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(RasterFirstDistances + Weights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {391, {RasterDistance, ContourDistance, OmnifontDistance}},  // the same as slot 329
    {392, RuleB392, 8},
    {393, RuleA1132, 8},
    {394, WeightsThenDistances},
    {395, RuleA1134, 9},
    {396, RuleB396, 15},
    {397, RuleB397, 15},
    {398, RuleA1137, 10},
    {399, RuleB399, 16},
};

extern constexpr CDiffTable RulesB0391To0399 = Rows;

}  // namespace Draveth::Rules
