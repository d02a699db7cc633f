#include "rules/kit/DiffRun.h"
#include "rules/shared/TopSagAndCorners.h"

namespace Draveth::Rules {

DiffRule RuleA1484, RuleA1490, RuleA1501, RuleA1503, RuleA1506, RuleA1512;

namespace {

/// Each reading's raster weight, then each reading's omnifont weight.
constexpr CPairBlock EachRasterThenOmnifontWeight = {FirstRasterWeight, SecondRasterWeight, FirstOmnifontWeight,
                                                     SecondOmnifontWeight};

}  // namespace

// The number of pieces, the top's left shoulder and the dip in the top, and for a single piece how far the top's
// lowest pixel lies below the bottom's highest. A top sunk clearly below the bottom's highest pixel is the first
// reading.
void RuleB587(CDiffRun& run) {
    const int pieces = run.CountContours(1_px);
    run.PushCount(pieces);
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto leftOfTop = run.Extreme(run.TopHalf(), 100);
    run.PushRatio(DeltaX(leftOfTop, upperLeft), run.Width() - 1_px);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), pen);
    else
        run.PushUndefined();

    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (top && bottom && pieces == 1) {
        const CPlace topLowest = top.ExtremePixel(90);
        const CPlace bottomHighest = bottom.ExtremePixel(-90);
        if (DeltaY(topLowest, bottomHighest) > Max(2_px, pen))
            return run.FirstWins();
        run.PushFlag(topLowest.Y() > bottomHighest.Y());
        run.PushRatio(DeltaY(topLowest, bottomHighest), run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// How near the lower right piece comes to the lower right corner and whether its hull is tight, and the hull of its
// largest hole's upper left side with how near the hole's lower right comes to the piece's outline.
void RuleB589(CDiffRun& run) {
    run.PushPair(EachRasterThenOmnifontWeight);
    const CConnectedContour lowerRightPiece = ContourOf(run.Extreme(45));
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    run.PushRatio(lowerRightPiece.DistanceToPoint(rect.PointAtFraction(1024_fx, 1024_fx)), run.Height());
    run.PushFlag(lowerRightPiece.HullDeviation(NoThreshold) < 512_fx * pen);

    const CConnectedContour hole = lowerRightPiece.LargestChildContourInRect(lowerRightPiece.BoundingRect());
    const auto holeSide = hole ? Between(hole.ExtremePixel(150), hole.ExtremePixel(-35)) : CSingleContourPart();
    if (hole && holeSide) {
        run.PushRatio(holeSide.HullDeviation(Bend::Left, NoThreshold), pen);
        const CPlace holeLowerRight = hole.ExtremePixel(45);
        run.PushFlag(lowerRightPiece.DistanceToPoint(holeLowerRight) < 716_fx * pen);
    } else {
        run.PushUndefined(2);
    }
}

// How far a shallow top swells beyond its chord, and how the top's right and left ends lie against the upper
// extremes of the halves.
void RuleB590(CDiffRun& run) {
    PushTopSagAndCorners(run, true);
}

// The bays of the upper and lower right, between where rays from the top and the right and from the bottom and the
// right meet the ink, where each lies on its side of the middle and neither is deep; the lower right and upper right
// corners; and how near the contour through the lower right comes to the lower right corner, in pens.
void RuleB591(CDiffRun& run) {
    const auto topHit = run.HitFromTop(614_fx);
    const auto bottomHit = run.HitFromBottom(307_fx);
    const auto upperRightHit = run.HitFromRight(409_fx);
    const auto rightHit = run.HitFromRight(512_fx);
    const CFixedNumber shallow = 512_fx * run.Width();

    const auto upperBay = Between(topHit, upperRightHit);
    if (upperBay && DeltaY(run.Center(), topHit) > 0_fx && DeltaX(upperRightHit, run.Center()) > 0_fx &&
        upperBay.ConcavityDepth(180, Bend::Left) < shallow && DeltaY(run.Center(), upperBay.ExtremePixel(90)) > 0_fx) {
        run.PushRatio(upperBay.ConcavityDepth(90, Bend::Left), run.Height() - 1_px);
        run.PushRatio(upperBay.HullDeviation(Bend::Right, NoThreshold), run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }

    const auto lowerBay = Between(rightHit, bottomHit);
    if (lowerBay && DeltaY(bottomHit, run.Center()) > 0_fx && DeltaX(rightHit, run.Center()) > 0_fx &&
        lowerBay.ConcavityDepth(180, Bend::Left) < shallow && lowerBay.ConcavityDepth(-90, Bend::Left) < shallow) {
        run.PushRatio(lowerBay.ConcavityDepth(-90, Bend::Left), run.Height() - 1_px);
        run.PushRatio(Pixels(lowerBay.MaxConcavityOpening(-90)), run.Width() - 1_px);
        run.PushRatio(lowerBay.HullDeviation(Bend::Right, NoThreshold), run.Height() - 1_px);
    } else {
        run.PushUndefined(3);
    }

    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(bottomRight, lowerRight), run.Width() - 1_px);
    run.PushRatio(DeltaY(lowerRight, bottomRight), run.Height() - 1_px);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRight, upperRight), run.Width() - 1_px);
    run.PushRatio(DeltaY(topRight, upperRight), run.Height() - 1_px);

    const CConnectedContour lowerRightPiece = ContourOf(run.Extreme(75));
    const CFixedNumber reach = lowerRightPiece.DistanceToPoint(run.ImageRect().PointAtFraction(1024_fx, 1024_fx));
    run.PushRatio(reach, run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {579, RuleA1484, 12}, {580, RuleA1490, 9}, {581, WeightsThenDistances}, {582, WeightsThenDistances},
    {583, RuleA1501, 8},  {584, RuleA1503, 5}, {585, RuleA1506, 8},         {586, DistancesThenWeightsWithoutContour},
    {587, RuleB587, 9},   {588, RuleA1512, 8}, {589, RuleB589, 8},          {590, RuleB590, 9},
    {591, RuleB591, 17},
};

extern constexpr CDiffTable RulesB0579To0591 = Rows;

}  // namespace Draveth::Rules
